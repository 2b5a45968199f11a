"""A second interactive start ends with 8; the first window and its project stay as they were."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A second interactive start ends with 8; the first window and its project stay as they were."""
    erster = s.projekt("Erster.Massen")
    zweiter = s.projekt("Zweiter.Massen")
    vorher = (lies(erster), lies(zweiter))
    proc = s.starten(erster)
    s.hauptfenster(proc)
    nummer_zwei = s.starten(zweiter, geometrie=False)
    gleich(s.ende_abwarten(nummer_zwei), EXIT_ZWEITE_INSTANZ, "Exit-Code der zweiten Instanz")
    if proc.poll() is not None:
        raise Fehlschlag("die erste Instanz endete mit der zweiten")
    s.fenster("Erster\\.Massen")
    gleich(lies(zweiter), vorher[1], "Projekt der zweiten Instanz")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(lies(erster)[:200], vorher[0][:200], "Kopf des ersten Projekts")
