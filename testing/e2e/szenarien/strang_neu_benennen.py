"""A new line added on page 1 with "neu" and named at once, saved with Ctrl+S: the file holds the fourth line with its name."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A new line added on page 1 with "neu" and named at once, saved with Ctrl+S: the file holds the fourth line with its name."""
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 1)
    # The page change hands the focus to the line list a moment later.
    s.fokus_abwarten(proc, "Strang_List")
    # The new line's name is open for typing at once.
    s.klick(proc, "Strang_neu")
    s.xdotool("type", "--delay", "40", "Sammler Nord")
    s.tasten("Return")
    s.tasten("ctrl+s")
    warte(lambda: abschnitte(lies(pfad)).get(b"Allgemein", {}).get(b"Strang_Anzahl") == b"4", "vier Stränge gespeichert")
    gleich(abschnitte(lies(pfad)).get(b"Strang_4", {}).get(b"Bezeichnung"), b"Sammler Nord", "Name des neuen Strangs")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
