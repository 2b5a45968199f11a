"""A section length typed and saved at once with Ctrl+S, the field never left: the file holds it, the end asks nothing."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A section length typed and saved at once with Ctrl+S, the field never left: the file holds it, the end asks nothing."""
    pfad = s.projekt()
    vorher = lies(pfad)
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    länge_tippen(s, proc, "47")
    s.tasten("ctrl+s")
    gespeicherte_länge(s, pfad, "47")
    gleich(lies(pfad[:-len("Massen")] + "XXX"), vorher, "Sicherung .XXX")
    # Saved: the end asks no question (a question would keep the program running).
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
