"""Page 3: the quantity list grouped by "DN+RM" and exported through its context menu " als CSV-Datei exportieren...": the file in "Export" beside the project holds every section once, grouped by diameter and material, each group closed by its subtotal and the list by the grand total; the file is handed to the desktop to open."""
import csv
import io
import re

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# The sample's twelve sections by diameter and material (line 1: 400, 400,
# 500, 500, 600 SB; line 2: 296 PP, 296 PP, 238 PVC, 296 PP; line 3: 200,
# 250, 250 STZ): seven groups.
GRUPPEN = {("200", "STZ"): 1, ("238", "PVC"): 1, ("250", "STZ"): 2, ("296", "PP"): 3,
           ("400", "SB"): 2, ("500", "SB"): 2, ("600", "SB"): 1}
# The last entries of the menu, from the bottom: HTML, XML, ASCII, the
# clipboard, CSV (the separators are passed over).
CSV_VON_UNTEN = 5
NAME = re.compile(r"^Berechnungsergebnisse-Export \(\d\d_\d\d_\d{4} \d\d_\d\d_\d\d\)\.CSV$")


def haltungen(inhalt):
    """The project's sections as (line, from, to, DN, material), in the texts the list shows."""
    p = abschnitte(inhalt)
    text = lambda b: b.decode("cp1252").strip()  # noqa: E731
    out = []
    for i in range(1, int(p[b"Allgemein"][b"Strang_Anzahl"]) + 1):
        strang = p[b"Strang_%d" % i]
        for j in range(1, int(strang[b"Anzahl_Haltung"]) + 1):
            h = p[b"Strang_%d_Haltung %d" % (i, j)]
            out.append((text(strang[b"Bezeichnung"]),
                        text(p[b"Strang_%d_Schacht %d" % (i, j)][b"Schacht_Beschreibung"]),
                        text(p[b"Strang_%d_Schacht %d" % (i, j + 1)][b"Schacht_Beschreibung"]),
                        text(h[b"DN"]), text(h[b"Material"])))
    return out


def spalte(kopf, kurz):
    """The column whose one-line caption ends in its short form (e.g. "Durch- messer [mm] DN")."""
    treffer = [i for i, k in enumerate(kopf) if k.split()[-1:] == [kurz]]
    if len(treffer) != 1:
        raise Fehlschlag("Spalte %s im Kopf der CSV-Datei: %d mal" % (kurz, len(treffer)))
    return treffer[0]


def zahl(text):
    return float(text.replace(",", ".")) if text else 0.0


def prüfen(inhalt, projekt):
    zeilen = list(csv.reader(io.StringIO(inhalt.decode("cp1252"), newline=""), delimiter=";"))
    if not inhalt.endswith(b"\r\n") or b"\n" in inhalt.replace(b"\r\n", b""):
        raise Fehlschlag("die Zeilen der CSV-Datei enden nicht in CR LF")
    kopf, rest = zeilen[0], zeilen[1:]
    strang = next((i for i, k in enumerate(kopf) if k.startswith("Strang-")), None)
    if strang is None:
        raise Fehlschlag("Spalte Strang fehlt im Kopf: %r" % kopf[:8])
    von, nach, dn, rm, rl = (spalte(kopf, k) for k in ("von", "nach", "DN", "RM", "RL"))
    # Sections of a group, a subtotal after each group, the grand total last.
    gleich(len(rest), len(haltungen(projekt)) + len(GRUPPEN) + 1, "Zeilen der CSV-Datei ohne Kopf")
    gleich(rest[-1][strang], "Gesamt-Summe:", "letzte Zeile")
    gesehen, gruppen, gruppe, summe, gesamt = [], {}, None, 0.0, 0.0
    for z in rest[:-1]:
        if z[strang] == "Zwischen-Summe:":
            if gruppe is None:
                raise Fehlschlag("Zwischensumme ohne Haltung davor")
            if abs(zahl(z[rl]) - summe) > 0.0015 * gruppen[gruppe]:
                raise Fehlschlag("Zwischensumme Rohrlänge %s für %s, die Haltungen geben %.3f" % (z[rl], gruppe, summe))
            if not z[dn] == z[rm] == "":
                raise Fehlschlag("Zwischensumme mit DN/RM %r" % ((z[dn], z[rm]),))
            gesamt += summe
            gruppe, summe = None, 0.0
            continue
        schlüssel = (z[dn], z[rm])
        if gruppe is None:
            if schlüssel in gruppen:
                raise Fehlschlag("die Gruppe %s steht zweimal in der Liste" % (schlüssel,))
            gruppe = schlüssel
            gruppen[gruppe] = 0
        elif schlüssel != gruppe:
            raise Fehlschlag("Haltung %s in der Gruppe %s ohne Zwischensumme davor" % (schlüssel, gruppe))
        gruppen[gruppe] += 1
        summe += zahl(z[rl])
        gesehen.append((z[strang], z[von], z[nach], z[dn], z[rm]))
    if gruppe is not None:
        raise Fehlschlag("die letzte Gruppe %s hat keine Zwischensumme" % (gruppe,))
    gleich(gruppen, GRUPPEN, "Gruppen (DN, RM) und ihre Haltungen")
    gleich(sorted(gesehen), sorted(haltungen(projekt)), "Haltungen der CSV-Datei")
    # A German spreadsheet reads the numbers: the decimal comma, no point.
    if "," not in rest[-1][rl] or "." in rest[-1][rl]:
        raise Fehlschlag("Gesamtsumme Rohrlänge %r nicht mit Dezimalkomma" % rest[-1][rl])
    if abs(zahl(rest[-1][rl]) - gesamt) > 0.0015 * len(gesehen):
        raise Fehlschlag("Gesamtsumme Rohrlänge %s, die Haltungen geben %.3f" % (rest[-1][rl], gesamt))


def szenario(s):
    """Page 3: the quantity list grouped by "DN+RM" and exported through its context menu " als CSV-Datei exportieren...": the file in "Export" beside the project holds every section once, grouped by diameter and material, each group closed by its subtotal and the list by the grand total; the file is handed to the desktop to open."""
    pfad = s.projekt()
    projekt = lies(pfad)
    export = os.path.join(os.path.dirname(pfad), "Export")
    proc = mengenliste_zeigen(s, pfad)
    gruppierung_wählen(s, proc, "DN+RM")
    ziel = liste_exportieren(s, proc, export, CSV_VON_UNTEN, NAME, "CSV-Datei")
    prüfen(lies(ziel), projekt)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    # An export changes nothing: no backup, the records as they were.
    if os.path.exists(pfad[:-len("Massen")] + "XXX"):
        raise Fehlschlag("der Export legte eine Sicherung .XXX an")
    alt, neu = abschnitte(projekt), abschnitte(lies(pfad))
    for abschnitt, werte in alt.items():
        if abschnitt != b"Allgemein":
            gleich(neu.get(abschnitt), werte, "[%s]" % abschnitt.decode("cp1252"))
