"""A state folder that cannot be made (its place is taken by a file): the window tells it once, with what the program does, and ends with 7 as a batch run does; nothing is made there."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A state folder that cannot be made (its place is taken by a file): the window tells it once, with what the program does, and ends with 7 as a batch run does; nothing is made there."""
    belegt = os.path.join(s.ordner, "belegt")
    with open(belegt, "wb") as f:
        f.write(b"kein Ordner")
    s.umgebung["KORVAT_UVO_DIR"] = os.path.join(belegt, "korvat1610")
    proc = s.starten(s.projekt())
    antworten(s, "Benutzerverzeichnis", "Return")
    gleich(s.ende_abwarten(proc), 7, "Exit-Code")
    gleich(lies(belegt), b"kein Ordner", "Datei am Ort des Zustandsordners")
