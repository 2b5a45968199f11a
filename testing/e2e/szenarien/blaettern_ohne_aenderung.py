"""Start with the sample project, look at every page, quit: no question, file unchanged, exit 0."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """Start with the sample project, look at every page, quit: no question, file unchanged, exit 0."""
    pfad = s.projekt()
    vorher = lies(pfad)
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.fenster("Demo\\.Massen")
    seiten_durchblättern(s, proc, zurück_auf=Startseite(vorher))
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    # The view state goes into an unchanged project at its end: back on the
    # page it was saved with, the file stays as it was, byte for byte.
    gleich(lies(pfad), vorher, "Projektdatei")
    if os.path.exists(pfad[:-len("Massen")] + "XXX"):
        raise Fehlschlag("ohne Änderung entstand eine Sicherung .XXX")
