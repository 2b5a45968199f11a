"""Two position numbers typed one after the other in the DA11 edit mode, in a column far right: after the first one's Enter the list stays where it was, a click reaches the cell below in the same column, and both numbers are saved in that column's key of their sections."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# The small screen: the position-number columns lie beyond the list's right edge.
BILDSCHIRME = ["1366x768"]

# What is typed, and what the DA11 check makes of it under the sample's mask 1122PPP.
ERSTE, ERSTE_GESPEICHERT = "2.1.5", b"02.01.005"
ZWEITE, ZWEITE_GESPEICHERT = "3.2.7", b"03.02.007"
# The first two rows of the list grouped by nothing: line 1's first two sections.
ABSCHNITTE = [b"Strang_1_Haltung 1", b"Strang_1_Haltung 2"]


def szenario(s):
    """Two position numbers typed one after the other in the DA11 edit mode, in a column far right: after the first one's Enter the list stays where it was, a click reaches the cell below in the same column, and both numbers are saved in that column's key of their sections."""
    pfad, vorher, proc, spalte = ordnungszahl_spalte_rechts(s)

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
    ordnungszahlen_gespeichert(s, pfad, vorher, spalte,
                               {ABSCHNITTE[0]: ERSTE_GESPEICHERT, ABSCHNITTE[1]: ZWEITE_GESPEICHERT})
