"""An INGRADA database whose material table is missing: the message comes once, the manholes and sections are read all the same, a manhole is taken and saved, and the next opening of the list neither asks the database again nor repeats the message."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """An INGRADA database whose material table is missing: the message comes once, the manholes and sections are read all the same, a manhole is taken and saved, and the next opening of the list neither asks the database again nor repeats the message."""
    # The material table is gone from the database.
    pfad, namen, vorher = ingrada_projekt(s, tabelle_weg="Kmat")

    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 2)
    s.klick(proc, "A_Schacht_INGRADA")
    # The one table that cannot be read tells so once; the others are read.
    antworten(s, "Datenbank öffnen", "Return")
    s.fokus_abwarten(proc, "KSch_List")
    s.tasten("Return")
    s.log_abwarten(proc, lambda p: p.orte["Save_Button"][5], "Projekt nach der Übernahme geändert")
    if not s.kein_fenster("^Datenbank öffnen$"):
        raise Fehlschlag("die Meldung kam ein zweites Mal")

    # Opened again: the files are unchanged, so nothing is read and nothing told.
    s.klick(proc, "A_Schacht_INGRADA")
    s.fokus_abwarten(proc, "KSch_List")
    if not s.kein_fenster("^Datenbank öffnen$"):
        raise Fehlschlag("die Meldung kam beim zweiten Öffnen wieder")
    s.tasten("Escape")
    speichern_und_beenden(s, proc, pfad)
    ingrada_schacht_gespeichert(pfad, namen, vorher)
