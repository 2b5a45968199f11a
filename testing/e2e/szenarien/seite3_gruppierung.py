"""Page 3: the quantity list grouped by "DN+RM" from the grouping list; the project keeps that grouping for its next opening."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def ansicht(inhalt):
    return abschnitte(inhalt)[b"Allgemein"]


def szenario(s):
    """Page 3: the quantity list grouped by "DN+RM" from the grouping list; the project keeps that grouping for its next opening."""
    pfad = s.projekt()
    vorher = lies(pfad)
    gleich(ansicht(vorher).get(b"Current_Gruppierung"), b"0", "Gruppierung der Beispieldatei")
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 3)
    s.sichtbar(proc, "DN", (400, 300))
    gruppierung_wählen(s, proc, "DN+RM")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")

    # A grouping changes no record: the end asks nothing, makes no backup
    # and writes only the view state into the file.
    if os.path.exists(pfad[:-len("Massen")] + "XXX"):
        raise Fehlschlag("die Gruppierung legte eine Sicherung .XXX an")
    nachher = lies(pfad)
    gleich(ansicht(nachher).get(b"Current_Gruppierung"), b"5", "gespeicherte Gruppierung (DN+RM)")
    gleich(ansicht(nachher).get(b"Current_Tab"), b"3", "gespeicherte Seite")
    alt, neu = abschnitte(vorher), abschnitte(nachher)
    gleich(sorted(neu.keys()), sorted(alt.keys()), "Abschnitte der Projektdatei")
    for name, werte in alt.items():
        if name != b"Allgemein":
            gleich(neu[name], werte, "[%s]" % name.decode("cp1252"))

