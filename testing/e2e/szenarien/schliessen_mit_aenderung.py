"""Closing with unsaved changes, the program started as GNOME starts it: N answers "Nein" and leaves the file; Return, "Ja", saves it and keeps the backup."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """Closing with unsaved changes under GNOME: N is "Nein" and leaves the file; "Ja" saves it and keeps the backup."""
    wie_gnome(s)
    pfad = s.projekt()
    vorher = lies(pfad)
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    länge_eintippen(s, proc, "44")
    beenden_über_menü(s, proc)
    # The focus on the default "Ja": the letter of "Nein" answers.
    antworten(s, "Speichern", "n")
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code nach Nein")
    gleich(lies(pfad), vorher, "Projektdatei nach Nein")

    proc = s.starten(pfad)
    s.hauptfenster(proc)
    länge_eintippen(s, proc, "44")
    beenden_über_menü(s, proc)
    antworten(s, "Speichern", "Return")  # "Ja"
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code nach Ja")
    gleich(abschnitte(lies(pfad))[b"Strang_1_Haltung 1"][b"L\xe4nge"], b"44", "gespeicherte Haltungslänge")
    gleich(lies(pfad[:-len("Massen")] + "XXX"), vorher, "Sicherung .XXX")
