"""A second interactive start sounds the desktop's bell (the X server's) and ends with 8; the first window and its project stay as they were."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A second interactive start sounds the desktop's bell (the X server's) and ends with 8; the first window and its project stay as they were."""
    erster = s.projekt("Erster.Massen")
    zweiter = s.projekt("Zweiter.Massen")
    vorher = (lies(erster), lies(zweiter))
    glocke = Glocke(s)
    proc = s.starten(erster)
    s.hauptfenster(proc)
    gleich(glocke.anzahl(), 0, "Glocken vor dem zweiten Start")
    nummer_zwei = s.starten(zweiter, geometrie=False)
    gleich(s.ende_abwarten(nummer_zwei), EXIT_ZWEITE_INSTANZ, "Exit-Code der zweiten Instanz")
    warte(lambda: glocke.anzahl() > 0, "die Glocke des zweiten Starts", zeit=min(WARTEZEIT, 10))
    gleich(glocke.anzahl(), 1, "Glocken des zweiten Starts")
    if proc.poll() is not None:
        raise Fehlschlag("die erste Instanz endete mit der zweiten")
    s.fenster("Erster\\.Massen")
    gleich(lies(zweiter), vorher[1], "Projekt der zweiten Instanz")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(lies(erster)[:200], vorher[0][:200], "Kopf des ersten Projekts")
