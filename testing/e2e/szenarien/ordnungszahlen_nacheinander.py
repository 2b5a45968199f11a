"""Two position numbers typed one after the other in the DA11 edit mode, in a column far right: after the first one's Enter the list stays where it was, a click reaches the cell below in the same column, and both numbers are saved in that column's key of their sections."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# The small screen: the position-number columns lie beyond the list's right edge.
BILDSCHIRME = ["1366x768"]

# What is typed, and what the DA11 check makes of it under the sample's mask 1122PPP.
ERSTE, ERSTE_GESPEICHERT = "2.1.5", b"02.01.005"
ZWEITE, ZWEITE_GESPEICHERT = "3.2.7", b"03.02.007"
# The first two rows of the list grouped by nothing: line 1's first two sections.
ABSCHNITTE = [b"Strang_1_Haltung 1", b"Strang_1_Haltung 2"]


def spalten(p):
    """The list's shown columns by their cells in the first row shown, from left to right."""
    return sorted((n for n in p.orte if n.startswith("DN.") and n.count(".") == 1), key=lambda n: p.orte[n][0])


def ganz_in_der_liste(p, spalte):
    gx, _, gb, _, _, _ = p.orte["DN"]
    x, _, b, _, zu_sehen, _ = p.orte[spalte]
    return zu_sehen and gx <= x and x + b <= gx + gb


def szenario(s):
    """Two position numbers typed one after the other in the DA11 edit mode, in a column far right: after the first one's Enter the list stays where it was, a click reaches the cell below in the same column, and both numbers are saved in that column's key of their sections."""
    pfad = s.projekt()
    vorher = abschnitte(lies(pfad))
    gleich(vorher[b"Allgemein"].get(b"Current_Gruppierung"), b"0", "Gruppierung der Beispieldatei")

    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 3)
    s.sichtbar(proc, "DN", (400, 300))
    vor_modus = proc.stand
    s.klick(proc, "DA11-Bearbeitung")
    s.log_abwarten(proc, lambda p: p.stand > vor_modus and any(n.endswith("_OZ") for n in spalten(p)),
                   "Ordnungszahl-Spalten gezeigt")

    # A position-number column beyond the list's right edge; the list does
    # not scroll on a click, so the cell is reached by the arrow key from
    # the last column wholly in sight, which scrolls the list to the right.
    reihe = spalten(proc)
    draußen = [n for n in reihe if n.endswith("_OZ") and not ganz_in_der_liste(proc, n)]
    if not draußen:
        raise Fehlschlag("keine Ordnungszahl-Spalte jenseits des rechten Rands der Liste: %r" % reihe)
    spalte = draußen[0]
    schlüssel = spalte[len("DN."):].encode()
    nachbar = max((n for n in reihe[:reihe.index(spalte)] if ganz_in_der_liste(proc, n)),
                  key=lambda n: proc.orte[n][0])
    s.klick(proc, nachbar)
    s.tasten(*(["Right"] * (reihe.index(spalte) - reihe.index(nachbar))))

    # The first number: its first key opens the cell's editor, which takes the focus.
    vor_eingabe = proc.stand
    s.xdotool("type", "--delay", "40", ERSTE)
    s.log_abwarten(proc, lambda p: p.stand > vor_eingabe and ganz_in_der_liste(p, spalte),
                   "Zelle %s im Editor ganz in der Liste" % spalte)
    s.bild("Erste Ordnungszahl getippt")
    zelle = proc.orte[spalte][:4]
    vor_enter = proc.stand
    s.tasten("Return")
    s.log_abwarten(proc, lambda p: p.stand > vor_enter and p.fokus == "DN" and p.orte["Save_Button"][5],
                   "Eingabe übernommen, Fokus in der Liste")
    # The list stays where it was: the column at its place.
    if proc.orte[spalte][:4] != zelle or not ganz_in_der_liste(proc, spalte):
        raise Fehlschlag("die Liste ist nach der Eingabe verrutscht: %s bei %r statt %r" % (
            spalte, proc.orte[spalte][:4], zelle))

    # The second number: a click into the cell below, then typed.
    x, y, b, h = zelle
    gx, gy, gb, gh, _, _ = proc.orte["DN"]
    if y + 2 * h > gy + gh:
        raise Fehlschlag("die Zeile unter %r liegt nicht in der Liste %r" % (zelle, proc.orte["DN"]))
    s.maus_klick(x + b // 2, y + h + h // 2)
    vor_zweiter = proc.stand
    s.xdotool("type", "--delay", "40", ZWEITE)
    s.log_abwarten(proc, lambda p: p.stand > vor_zweiter, "zweite Zelle im Editor")
    s.bild("Zweite Ordnungszahl getippt")
    vor_enter = proc.stand
    s.tasten("Return")
    s.log_abwarten(proc, lambda p: p.stand > vor_enter and p.fokus == "DN", "zweite Eingabe übernommen")
    speichern_und_beenden(s, proc, pfad)

    # Both numbers in their sections, normalised to the mask; no other
    # position number of any section changed.
    nachher = abschnitte(lies(pfad))
    erwartet = {ABSCHNITTE[0]: ERSTE_GESPEICHERT, ABSCHNITTE[1]: ZWEITE_GESPEICHERT}
    for abschnitt, werte in vorher.items():
        for k, w in werte.items():
            if not k.endswith(b"_OZ"):
                continue
            soll = erwartet[abschnitt] if abschnitt in erwartet and k == schlüssel else w
            ist = nachher.get(abschnitt, {}).get(k)
            if ist != soll:
                raise Fehlschlag("[%s] %s: %r statt %r" % (abschnitt.decode("cp1252"), k.decode("cp1252"), ist, soll))
    # No editor was left behind by the list's rebuilds.
    fehler = lies(os.path.join(s.ordner, "stderr_0.txt"))
    if b"does not belong to this view" in fehler:
        raise Fehlschlag("Qt meldet Editoren, die nicht zur Liste gehören: %r" % fehler[-500:])
