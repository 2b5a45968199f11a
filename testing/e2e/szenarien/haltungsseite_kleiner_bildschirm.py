"""The section page on a screen 768 pixels high: taller than its page area, it gets the page's scroll bar instead of running over the status bar, and the mouse wheel brings its last result, the excavation of the whole section, into view."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]


def szenario(s):
    """The section page on a screen 768 pixels high: taller than its page area, it gets the page's scroll bar instead of running over the status bar, and the mouse wheel brings its last result, the excavation of the whole section, into view."""
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 2)
    _, leiste_y, _, leiste_h, _, _ = proc.orte["xp_TabStrip"]
    unten = leiste_y + leiste_h
    s.sichtbar(proc, "VScroll", (5, 100))
    s.sichtbar(proc, "Status")
    gleich(proc.orte["Status"][1] >= unten, True, "Statusleiste unter der Seite")
    if proc.orte["GA_Text"][1] + proc.orte["GA_Text"][3] <= unten:
        raise Fehlschlag("der Gesamt-Aushub steht schon ohne Rollen in der Seite: %r" % (proc.orte["GA_Text"],))
    # The wheel over the page scrolls it; the next focus change writes the log anew. The keys
    # stand on the page tabs meanwhile and go on to the toolbar: a key that reaches a control of
    # the page would scroll the page to it.
    s.tasten("shift+Tab", "shift+Tab")
    s.fokus_abwarten(proc, "xp_TabStrip")
    x, y, b, h, _, _ = proc.orte["Tab_Pic2"]
    s.xdotool("mousemove", "--sync", str(x + 300), str(y + 300))
    for _ in range(10):
        s.xdotool("click", "5")
    vorher = proc.stand
    s.tasten("shift+Tab")
    s.log_abwarten(proc, lambda p: p.stand > vorher, "Geometrie nach dem Rollen")
    gx, gy, gb, gh, _, _ = proc.orte["GA_Text"]
    if not (leiste_y <= gy and gy + gh <= unten):
        raise Fehlschlag("der Gesamt-Aushub steht nach dem Rollen nicht in der Seite: %r, Seite bis %d" % (
            proc.orte["GA_Text"], unten))
    s.bild("gerollt")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
