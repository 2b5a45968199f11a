"""Position numbers in the DA11 edit mode ended by the arrow keys, in a column far right: after F2, a number and Down the cell below is current and the list stays where it was, F2 and the next number go into it, Up leads back, and every number is saved in that column's key of its section."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# The small screen: the position-number columns lie beyond the list's right edge.
BILDSCHIRME = ["1366x768"]

# Typed into rows 1, 2 and 1 again, each ended by its key; what the DA11
# check makes of them under the sample's mask 1122PPP: row 1 keeps the last
# of its two numbers. Rows 1 and 2 of the list grouped by nothing are line
# 1's first two sections.
EINGABEN = [("1.1.30", "Down"), ("1.1.40", "Up"), ("1.1.50", "Return")]
ERWARTET = {b"Strang_1_Haltung 1": b"01.01.050", b"Strang_1_Haltung 2": b"01.01.040"}


def szenario(s):
    """Position numbers ended by Down and Up land in the cells below and above."""
    pfad, vorher, proc, spalte = ordnungszahl_spalte_rechts(s)
    zelle = None
    for text, ende in EINGABEN:
        # F2 opens the editor of the cell the list shows as current.
        vor_f2 = proc.stand
        s.tasten("F2")
        s.log_abwarten(proc, lambda p: p.stand > vor_f2 and ganz_in_der_liste(p, spalte),
                       "Editor mit %s ganz in der Liste" % spalte)
        zelle = zelle or proc.orte[spalte][:4]
        s.xdotool("type", "--delay", "40", text)
        s.bild("getippt " + text)
        vor_ende = proc.stand
        s.tasten(ende)
        s.log_abwarten(proc, lambda p: p.stand > vor_ende and p.fokus == "DN", "%s mit %s übernommen" % (text, ende))
        # The list stays where it was: the column at its place.
        if proc.orte[spalte][:4] != zelle or not ganz_in_der_liste(proc, spalte):
            raise Fehlschlag("die Liste ist nach %s verrutscht: %s bei %r statt %r" % (
                ende, spalte, proc.orte[spalte][:4], zelle))
    speichern_und_beenden(s, proc, pfad)
    ordnungszahlen_gespeichert(s, pfad, vorher, spalte, ERWARTET)
