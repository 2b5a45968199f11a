"""Datei > Speichern... right after typing a value, the field never left: the entry is enabled and saves it."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """Datei > Speichern... right after typing a value, the field never left: the entry is enabled and saves it."""
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    länge_tippen(s, proc, "52")
    vorher = len(s.fenster_von(proc))
    s.klick(proc, "Menü_Datei")
    warte(lambda: len(s.fenster_von(proc)) > vorher, "Menü Datei")
    # The entry stands where the opened menu shows it (the log names it);
    # the log was written while it was still greyed.
    x, y, b, h, _, _ = proc.orte["save_Menu"]
    s.maus_klick(x + b // 2, y + h // 2)
    s.bild("Klick save_Menu")
    gespeicherte_länge(s, pfad, "52")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
