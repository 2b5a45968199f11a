"""A damaged project: the German message appears, nothing is written, the program stays usable."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A damaged project: the German message appears, nothing is written, the program stays usable."""
    # The sample with line counts that no file can hold.
    with open(os.path.join(s.ordner, "Demo", "Demo.Massen"), "rb") as f:
        kaputt = f.read().replace(b"\r\nStrang_Anzahl=3\r\n", b"\r\nStrang_Anzahl=99999999\r\n", 1)
    datei_abgewiesen(s, s.projekt("Kaputt.Massen", kaputt), kaputt, "Die Anzahl der Stränge '99999999' ist ungültig.")
