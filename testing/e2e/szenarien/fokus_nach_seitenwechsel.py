"""Right after a page change the keys go where the user puts them, the program started as GNOME starts it on a screen scaled by 1.5: after a click on the tab of page 3 Page Down moves the list's row at once and Up one row back; a click on "Haltungen", then a click into the section length while the window's focus for the new page is still to come (held there): the length keeps the keys when that focus is due, the length typed over the old one is saved and the start manhole keeps its name."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["2880x1620"]

ANFANGSSCHACHT = b"Strang_1_Schacht 1"


def szenario(s):
    """Page Down after a click on page 3's tab; a field clicked while the page's focus is still to come keeps the keys."""
    wie_gnome(s, dpi=144)
    pfad = s.projekt()
    name = abschnitte(lies(pfad))[ANFANGSSCHACHT][b"Schacht_Beschreibung"]
    proc = s.starten(pfad)
    s.hauptfenster(proc)

    # Page 3 by its tab: the keys move the list's row at once.
    s.seite_zeigen(proc, 3)
    s.fokus_abwarten(proc, "DN")
    unten = listenzeile_nach(s, proc, "Next", lambda vorher, jetzt: jetzt > vorher, "weiter unten")
    listenzeile_nach(s, proc, "Up", lambda vorher, jetzt: jetzt == unten - 1, "eine Zeile höher")

    # "Haltungen" clicked, the focus it means held back; the length clicked meanwhile.
    fokus_halten(proc)
    s.seite_zeigen(proc, 2)
    s.klick(proc, "Länge_Text")
    s.log_abwarten(proc, lambda p: p.angaben.get("Fokus_vorerst") == "Länge_Text",
                   "die Länge hat die Tasten, der Fokus der Seite steht noch aus")
    fokus_loslassen(proc)
    s.log_abwarten(proc, lambda p: p.fokus, "der Fokus der Seite ist fällig")
    gleich(proc.fokus, "Länge_Text", "Fokus nach dem Seitenwechsel")

    # The old length selected by keys, the new one typed, Enter, saved.
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", "70.5")
    s.tasten("Return")
    s.tasten("ctrl+s")
    gespeicherte_länge(s, pfad, "70.5")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(abschnitte(lies(pfad))[ANFANGSSCHACHT][b"Schacht_Beschreibung"], name, "Name des Anfangsschachts")
