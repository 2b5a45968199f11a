"""A project cut short (a copy that stopped half-way): the German message appears, nothing of it opens, it stays as it was."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A project cut short (a copy that stopped half-way): the German message appears, nothing of it opens, it stays as it was."""
    # The sample cut in the middle of its second line's sections.
    with open(os.path.join(s.ordner, "Demo", "Demo.Massen"), "rb") as f:
        kurz = f.read()[:16800]
    datei_abgewiesen(s, s.projekt("Kurz.Massen", kurz), kurz, "Die Datei ist unvollständig: ")
