"""On Wayland, as where Qt's Wayland platform is installed (weston with its panel along the top edge),
the main window opens maximised: the compositor fits it, Qt's own title bar included, into the
output below the panel, and its status bar lies within it. A second start there sounds the bell of
the X server beside the compositor (in Xwayland's place: Qt rings none on Wayland) and ends with 8.
Skips where weston or Qt's Wayland platform is missing."""

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]


def szenario(s):
    """On Wayland the main window opens maximised below the compositor's panel; a second start rings the bell."""
    wayland = Wayland(s)
    glocke = Glocke(s)
    lx, ly, lb, lh = wayland.leiste
    frei = (0, ly + lh, s.x.breite, s.x.höhe - ly - lh)
    proc = s.starten(s.projekt())
    s.log_abwarten(proc, lambda p: "Status" in p.orte, "Hauptfenster gezeigt")

    def fenster():
        rechtecke = wayland.fenster_von(proc)
        return max(rechtecke, key=lambda r: r[2] * r[3]) if rechtecke else None
    try:
        warte(lambda: fenster() == frei, "das Hauptfenster füllt die Ausgabe unter der Leiste",
              zeit=min(WARTEZEIT, 30))
    except Fehlschlag:
        wayland.bild(s, "Hauptfenster")
        raise Fehlschlag("das Hauptfenster steht bei %s, frei ist %s (Leiste %s)" % (fenster(), frei, wayland.leiste))
    # Its controls as the window lays them out: the status bar within the window's height. Qt
    # knows no place of its window on Wayland; the log counts from the window's corner.
    x, y, b, h = fenster()
    status = s.orte_lesen(proc)["Status"]
    fuß = status[1] + status[3] - s.orte_lesen(proc).get("DIN_EN_1610", (0, 0))[1]
    if not status[4] or fuß > h:
        raise Fehlschlag("die Statusleiste endet bei %d, das Fenster ist %d hoch" % (fuß, h))
    wayland.bild(s, "Hauptfenster")
    gleich(glocke.anzahl(), 0, "Glocken vor dem zweiten Start")
    gleich(s.ende_abwarten(s.starten(s.projekt("Zweiter.Massen"), geometrie=False)), EXIT_ZWEITE_INSTANZ,
           "Exit-Code der zweiten Instanz")
    warte(lambda: glocke.anzahl() > 0, "die Glocke des zweiten Starts", zeit=min(WARTEZEIT, 10))
    gleich(glocke.anzahl(), 1, "Glocken des zweiten Starts")
    if proc.poll() is not None:
        raise Fehlschlag("die erste Instanz endete mit der zweiten")
