"""The bedding-angle list on a project with 120: opened it stands on 120, Enter closing it keeps 120, and a save keeps it."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """The bedding-angle list on a project with 120: opened it stands on 120, Enter closing it keeps 120, and a save keeps it."""
    pfad = s.projekt()
    gleich(abschnitte(lies(pfad))[b"Parameter-Haltung"].get(b"Auflagerwinkel"), b"120", "Auflagerwinkel im Beispiel")
    proc = seite1_zeigen(s, pfad)
    # Enter from the shoring thickness into the list, open it, close it with Enter.
    s.klick(proc, "Vorgabe_VD_Text")
    s.fokus_abwarten(proc, "Vorgabe_VD_Text")
    s.tasten("Return")
    s.fokus_abwarten(proc, "Vorgabe_AW_Text")
    s.tasten("Down")
    s.tasten("Return")
    s.fokus_abwarten(proc, "Vorgabe_AW_Text")
    # Enter in the list goes on to the manhole wall thickness.
    s.tasten("Return")
    s.fokus_abwarten(proc, "S_WD_Text")
    # A change of its own, so the save writes the file.
    abdeckung_speichern(s, proc, pfad)
    gleich(abschnitte(lies(pfad))[b"Parameter-Haltung"].get(b"Auflagerwinkel"), b"120", "gespeicherter Auflagerwinkel")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
