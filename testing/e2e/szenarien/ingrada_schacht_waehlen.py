"""A manhole picked from the INGRADA list of the section page and saved: the start manhole of the first section carries the INGRADA manhole's name in the file."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A manhole picked from the INGRADA list of the section page and saved: the start manhole of the first section carries the INGRADA manhole's name in the file."""
    # An INGRADA database of its own as the data source SP_SUBPROJECT; the project names its folder.
    pfad, namen, vorher = ingrada_projekt(s)

    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 2)
    s.klick(proc, "A_Schacht_INGRADA")
    # No INGRADA manhole is called like the page's: every manhole is listed,
    # the first one current, and the list takes the keys; Enter takes it.
    s.fokus_abwarten(proc, "KSch_List")
    gleich(proc.orte["Save_Button"][5], False, "Speichern vor der Übernahme frei")
    s.tasten("Return")
    s.log_abwarten(proc, lambda p: p.orte["Save_Button"][5], "Projekt nach der Übernahme geändert")
    speichern_und_beenden(s, proc, pfad)
    ingrada_schacht_gespeichert(pfad, namen, vorher)
