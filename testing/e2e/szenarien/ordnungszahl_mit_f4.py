"""The position picker by the keys alone, on the small screen: in the DA11 edit mode F2 and F4 open it from the edited position-number cell and Enter takes the position chosen by the arrow keys; in the row below Alt+Down opens it from the cell itself and the keypad's Enter takes another; both numbers are saved in that column's key of their sections."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]

PICKER = "^ Ordnungszahlen-Auswahl$"

# Rows 1 and 2 of the list grouped by nothing are line 1's first two
# sections. In the tree (Home, then * opens every level below the tender's
# area) End stands on the last position, 01.02.004, and Up on 01.02.003.
ERWARTET = {b"Strang_1_Haltung 1": b"01.02.003", b"Strang_1_Haltung 2": b"01.02.004"}


def position_wählen(s, proc, öffnen, wahl, nehmen):
    """Opens the picker with the keys öffnen, chooses with wahl, takes with nehmen and waits until
    the keyboard is back in the list."""
    s.tasten(*öffnen)
    picker = s.fenster(PICKER)
    s.xdotool("windowfocus", "--sync", picker)
    s.tasten("Home", "asterisk", *wahl)
    s.bild("gewählt")
    s.tasten(nehmen)
    warte(lambda: s.kein_fenster(PICKER), "Auswahl mit %s geschlossen" % nehmen)
    s.fokus_abwarten(proc, "DN")


def szenario(s):
    """Opened by F4 in the edited cell and by Alt+Down on the cell, taken by Enter."""
    pfad, vorher, proc, spalte = ordnungszahl_spalte_rechts(s, projekt_mit_d83(s))
    vor_f2 = proc.stand
    s.tasten("F2")
    s.log_abwarten(proc, lambda p: p.stand > vor_f2 and ganz_in_der_liste(p, spalte),
                   "Editor mit %s ganz in der Liste" % spalte)
    position_wählen(s, proc, ["F4"], ["End", "Up"], "Return")
    s.log_abwarten(proc, lambda p: p.orte["Save_Button"][5], "Projekt nach der ersten Auswahl geändert")
    s.tasten("Down")
    position_wählen(s, proc, ["alt+Down"], ["End"], "KP_Enter")
    speichern_und_beenden(s, proc, pfad)
    ordnungszahlen_gespeichert(s, pfad, vorher, spalte, ERWARTET)
