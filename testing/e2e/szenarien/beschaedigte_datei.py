"""A damaged project: the German message appears, nothing is written, the program stays usable."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A damaged project: the German message appears, nothing is written, the program stays usable."""
    # The sample with line counts that no file can hold.
    with open(os.path.join(s.ordner, "Demo", "Demo.Massen"), "rb") as f:
        kaputt = f.read().replace(b"\r\nStrang_Anzahl=3\r\n", b"\r\nStrang_Anzahl=99999999\r\n", 1)
    pfad = s.projekt("Kaputt.Massen", kaputt)
    proc = s.starten(pfad)
    antworten(s, "Öffnen", "Return")
    s.hauptfenster(proc)
    seiten_durchblättern(s, proc, zurück_auf=1)
    beenden_über_menü(s, proc)
    # The program went on with a new project, which counts as changed.
    antworten(s, "Speichern", "Tab", "Return")  # "Nein"
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(lies(pfad), kaputt, "beschädigte Datei")
    for endung in ("XXX", "Protokoll"):
        if os.path.exists(pfad[:-len("Massen")] + endung):
            raise Fehlschlag("neben der beschädigten Datei entstand ." + endung)
