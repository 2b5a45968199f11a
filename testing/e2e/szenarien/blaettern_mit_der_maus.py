"""The section page's "<" and ">" take a click anywhere on their face, on the arrow as beside it: a grid of points over each button, each click one section on or back. The project was named relative to the working folder; the caption shows its whole path."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)
import re

# Every fourth pixel across and down, the last row and column included.
SCHRITT = 4


def punkte(breite, höhe):
    xs = sorted(set(list(range(0, breite, SCHRITT)) + [breite - 1]))
    ys = sorted(set(list(range(0, höhe, SCHRITT)) + [höhe - 1]))
    return [(x, y) for y in ys for x in xs]


def haltung_abwarten(s, proc, nummer, was):
    s.log_abwarten(proc, lambda p: p.haltung[1] == nummer, was)


def szenario(s):
    """The section page's "<" and ">" take a click anywhere on their face, on the arrow as beside it."""
    pfad = s.projekt()
    # As a user types it in the folder above the project's.
    proc = s.starten(os.path.relpath(pfad, s.ordner))
    s.hauptfenster(proc)
    s.fenster("^" + re.escape(pfad) + "$")
    s.seite_zeigen(proc, 2)
    s.fokus_abwarten(proc, "A_Schacht_Text")
    # The sample's first line opens on its first section.
    haltung_abwarten(s, proc, 1, "erste Haltung gezeigt")
    s.klick(proc, "Vor_Button")
    haltung_abwarten(s, proc, 2, "zweite Haltung gezeigt")
    vor, zurück = proc.orte["Vor_Button"], proc.orte["Zurück_Button"]
    if vor[2:4] != zurück[2:4]:
        raise Fehlschlag("'<' und '>' sind verschieden groß: %r, %r" % (vor, zurück))
    # Each point once on ">" (to the third section) and once on "<" (back to the second).
    for dx, dy in punkte(vor[2], vor[3]):
        for knopf, zeichen, nummer in (("Vor_Button", ">", 3), ("Zurück_Button", "<", 2)):
            s.klick_bei(proc, knopf, dx, dy)
            try:
                haltung_abwarten(s, proc, nummer, "'%s' bei (%d, %d)" % (zeichen, dx, dy))
            except Fehlschlag:
                s.bild("verlorener Klick")
                raise Fehlschlag("der Klick auf '%s' bei (%d, %d) ging verloren" % (zeichen, dx, dy))
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
