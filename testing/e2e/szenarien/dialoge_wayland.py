"""On Wayland (weston with its panel along the top edge, here taking the session's keys and clicks), where the compositor tells no work area, a dialog is no larger than the main window, which the compositor fitted below its panel: the print dialog and the protocol window "Berechnungen" lie wholly in the output below the panel, and so do their buttons. The search dialog over the protocol window casts no shadow: the compositor places it and tells the program nowhere where, so a shadow would lie beside it over live controls. Skips where weston or Qt's Wayland platform is missing, or where weston takes none of the test server's pointer motion."""

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]


class _Fenster:
    """A window of the program as the compositor shows it: its view (the surface, Qt's own frame
    included) and its log, which counts from the window's inner corner (Qt knows no place of its
    window on Wayland)."""

    def __init__(self, s, wayland, proc, log, name, alte):
        self.s, self.wayland, self.log, self.name = s, wayland, log, name
        def neu():
            # A window as large as one before it (a dialog the size of the main window) is one more.
            ansichten = [r for r in wayland.fenster_von(proc) if r[2] > 0 and r[3] > 0]
            for r in alte:
                if r in ansichten:
                    ansichten.remove(r)
            return ansichten or None
        self.ansicht = warte(neu, "das Fenster %s" % name)[0]
        s.log_abwarten(log, lambda p: name in p.orte, "Orte von %s" % name)

    def innen(self):
        """The window's inner rectangle in the output: Qt's frame is as wide left, right and below."""
        vx, vy, vb, vh = self.ansicht
        _, _, b, h = self.log.orte[self.name][:4]
        rand = (vb - b) // 2
        return vx + rand, vy + vh - h - rand, b, h

    def ort(self, name):
        """Where the control name stands in the output."""
        ix, iy, _, _ = self.innen()
        fx, fy = self.log.orte[self.name][:2]
        x, y, b, h = self.log.orte[name][:4]
        return ix + x - fx, iy + y - fy, b, h

    def klick(self, name):
        x, y, b, h = self.ort(name)
        x, y = x + b // 2, y + h // 2
        # weston takes the pointer from its window on the X server: the click only once its own
        # pointer stands there. Its X11 backend moves its pointer by each motion's distance from
        # the one before, from where it started, and stops it at the output's edges; where it
        # missed the pointer entering its window, its pointer stands off the server's by where each
        # started (in one run in seven under load it stood 1200 px aside, following every move). A
        # move into the corner stops both there; from then on they go together.
        def da():
            self.s.xdotool("mousemove", "0", "0")
            self.s.xdotool("mousemove", str(x), str(y))
            return any(abs(r[0] - x) <= 32 and abs(r[1] - y) <= 32 for art, r in self.wayland.ansichten()
                       if "pointer-cursor" in art)
        # A weston that takes no motion of the test server's pointer at all lets no click reach the
        # program, which is no fault of the program.
        try:
            warte(da, "westons Zeiger bei %s" % name, zeit=min(WARTEZEIT, 60))
        except Fehlschlag as e:
            raise Übersprungen("weston nimmt den Zeiger des Test-X-Servers nicht an (%s)" % e)
        self.s.xdotool("click", "1")


def _in(innen, aussen):
    x, y, b, h = innen
    ax, ay, ab, ah = aussen
    return ax <= x and ay <= y and x + b <= ax + ab and y + h <= ay + ah


def _ganz_unter_der_leiste(fenster, frei, knöpfe):
    if not _in(fenster.ansicht, frei):
        raise Fehlschlag("%s steht bei %s, frei ist %s" % (fenster.name, fenster.ansicht, frei))
    for knopf in knöpfe:
        if not _in(fenster.ort(knopf), fenster.innen()):
            raise Fehlschlag("%s liegt bei %s außerhalb von %s (%s)" % (
                knopf, fenster.ort(knopf), fenster.name, fenster.innen()))


def szenario(s):
    """On Wayland the print dialog and the protocol window lie below the panel with their buttons; the search dialog casts no shadow."""
    wayland = Wayland(s, tasten=True)
    lx, ly, lb, lh = wayland.leiste
    frei = (0, ly + lh, s.x.breite, s.x.höhe - ly - lh)
    proc = s.starten(s.projekt())
    s.log_abwarten(proc, lambda p: "Status" in p.orte and p.fokus, "Hauptfenster gezeigt")
    warte(lambda: frei in wayland.fenster_von(proc), "das Hauptfenster füllt die Ausgabe unter der Leiste",
          zeit=min(WARTEZEIT, 30))
    haupt = _Fenster(s, wayland, proc, proc, "DIN_EN_1610", [])
    s.log_abwarten(proc, lambda p: p.orte.get("Ein_Drucken", (0, -1, 0, 0, False))[4] and p.orte["Ein_Drucken"][1] >= 0,
                   "Druckleiste gezeigt")
    print("Hauptfenster %s, innen %s" % (haupt.ansicht, haupt.innen()))

    haupt.klick("Ein_Drucken")
    druck = _Fenster(s, wayland, proc, Fensterlog(proc, "Druck_Dialog"), "Druck_Dialog", [haupt.ansicht])
    s.log_abwarten(druck.log, lambda p: p.orte.get("Drucken", (0, 0, 0, 0, False))[4] and ruhig(p),
                   "Druckdialog bereit")
    wayland.bild(s, "Druckdialog")
    _ganz_unter_der_leiste(druck, frei, ["Drucken", "Tab_Seiten"])
    s.tasten("Escape")
    warte(lambda: wayland.fenster_von(proc) == [haupt.ansicht], "Druckdialog geschlossen")

    s.orte_lesen(proc)
    haupt.klick("xp_TabStrip.Tab1")
    s.log_abwarten(proc, lambda p: p.seite == 1, "Seite 1 gezeigt")
    haupt.klick("Print_button")
    protokoll = _Fenster(s, wayland, proc, Fensterlog(proc, "Berechnung_Form"), "Berechnung_Form",
                         [haupt.ansicht])
    s.log_abwarten(protokoll.log, lambda p: "Status" in p.orte and "Cancel" in p.orte, "Protokollfenster bereit")
    wayland.bild(s, "Protokollfenster")
    _ganz_unter_der_leiste(protokoll, frei, ["Neu_Drucken", "Cancel"])

    # The search dialog: F3 in the protocol window, which has the keys.
    s.tasten("F3")
    suchen = _Fenster(s, wayland, proc, Fensterlog(proc, "Suchen_Form"), "Suchen_Form",
                      [haupt.ansicht, protokoll.ansicht])
    s.orte_lesen(protokoll.log)
    wayland.bild(s, "Suchdialog")
    schatten = [n for n in protokoll.log.orte if n.endswith("_Shadow")]
    if schatten:
        raise Fehlschlag("ein Schatten liegt auf dem Protokollfenster: %s" % ", ".join(schatten))
    if not _in(suchen.ansicht, frei):
        raise Fehlschlag("der Suchdialog steht bei %s, frei ist %s" % (suchen.ansicht, frei))
    s.tasten("Escape")
    warte(lambda: len(wayland.fenster_von(proc)) == 2, "Suchdialog geschlossen")
    # weston leaves the keys with no window when the search dialog goes: "Abbruch" by the mouse.
    s.orte_lesen(protokoll.log)
    protokoll.klick("Cancel")
    warte(lambda: wayland.fenster_von(proc) == [haupt.ansicht], "Protokollfenster geschlossen")

    # "Rohr-Typen", narrower than the main window: the main window's tab strip beside it shows
    # as it was (no black bar of a picture the window no longer had).
    s.orte_lesen(proc)
    haupt.klick("Rohrtypen")
    rohr = _Fenster(s, wayland, proc, Fensterlog(proc, "Rohrtypen_Form"), "Rohrtypen_Form", [haupt.ansicht])
    s.log_abwarten(rohr.log, lambda p: "Cancel" in p.orte, "Rohr-Typen bereit")
    _ganz_unter_der_leiste(rohr, frei, ["Cancel"])
    wayland.bild(s, "Rohr-Typen")
    x, y, b, h = haupt.ort("xp_TabStrip")
    rx = rohr.ansicht[0]
    frei_links = min(x + b, rx) - x
    if frei_links > 20:
        punkte = s.pixel(x, y, frei_links, min(h, 30))
        schwarz = sum(1 for p in punkte if sum(p) < 60)
        if schwarz > len(punkte) // 5:
            raise Fehlschlag("die Reiterleiste ist zu %d %% schwarz, während Rohr-Typen offen ist" % (
                100 * schwarz // len(punkte)))
    rohr.klick("Cancel")
    warte(lambda: wayland.fenster_von(proc) == [haupt.ansicht], "Rohr-Typen geschlossen")
    if proc.poll() is not None:
        raise Fehlschlag("das Programm endete mit %s" % proc.returncode)
