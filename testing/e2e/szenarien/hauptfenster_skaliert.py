"""Scaled as GNOME scales on X11 (Xft.dpi) below a top panel, the main window stands within the work
area with its frame and reaches each of its edges as near as the scale's rounding allows (a pixel
at most): at 150 % on 2880 x 1620 below a panel of 38 pixels, at 125 % on 1366 x 768 below one of
32 and on 1920 x 1080 below one of 36. Its border is fixed, and its size hints keep that size also
under a window manager that sizes windows in the steps the hints name (mutter: base size, minimum
and maximum alike). On the common office screen, 1920 x 1080 at 125 %, pages 1 to 3 stand whole in
their area, without a scroll bar."""

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["2880x1620", "1366x768", "1920x1080"]
# Per screen: Xft.dpi (144: 150 %, 120: 125 %) and the panel's height.
SKALA = {2880: (144, 38), 1366: (120, 32), 1920: (120, 36)}


def _größen(s, fenster):
    """The window's size hints as xprop names them: {"minimum": (w, h), "maximum": ..., "base": ...}."""
    text = subprocess.run(["xprop", "-id", fenster, "WM_NORMAL_HINTS"], env=s.umgebung, capture_output=True,
                          text=True, timeout=WARTEZEIT).stdout
    größen = {}
    for art in ("minimum", "maximum", "base"):
        m = re.search(r"%s size: (-?\d+) by (-?\d+)" % art, text)
        if m:
            größen[art] = (int(m.group(1)), int(m.group(2)))
    return größen


def _seiten_ganz(s, proc):
    """Each of pages 1 to 3 shown stands whole in the page area: it shows neither scroll bar and is
    not scrolled."""
    for seite in (1, 2, 3):
        orte = s.seite_zeigen(proc, seite)
        s.bild("Seite %d" % seite)
        balken = [n for n in ("HScroll", "VScroll") if orte.get(n, (0, 0, 0, 0, False))[4]]
        if balken or proc.bildlauf not in (None, (0, 0)):
            raise Fehlschlag("Seite %d steht nicht ganz in ihrem Bereich: %s gezeigt, Bildlauf %s" % (
                seite, ", ".join(balken) or "kein Balken", proc.bildlauf))


def szenario(s):
    """Scaled as GNOME scales on X11 below a top panel, the main window stands within the work area and reaches its edges."""
    s.schrittbilder = False
    dpi, höhe = SKALA[s.x.breite]
    wie_gnome(s, dpi=dpi)
    ax, ay, ab, ah = Leiste(s, höhe).arbeitsfläche
    proc = s.starten(s.projekt())
    s.hauptfenster(proc)
    haupt = s.hauptfenster_id(proc)

    def steht():
        x, y, b, h = s.rahmen(haupt)
        innen = x >= ax and y >= ay and x + b <= ax + ab and y + h <= ay + ah
        return innen and x <= ax + 1 and y <= ay + 1 and x + b >= ax + ab - 1 and y + h >= ay + ah - 1
    try:
        warte(steht, "das Hauptfenster füllt den Arbeitsbereich", zeit=min(WARTEZEIT, 20))
    except Fehlschlag:
        raise Fehlschlag("das Hauptfenster steht nicht im Arbeitsbereich %s: Rahmen %s" % (
            (ax, ay, ab, ah), s.rahmen(haupt)))
    größen = _größen(s, haupt)
    x, y, b, h = s.rahmen(haupt)
    print("Rahmen %s im Arbeitsbereich %s, Größen %s" % ((x, y, b, h), (ax, ay, ab, ah), größen))
    if not ("minimum" in größen and größen.get("maximum") == größen["minimum"]):
        raise Fehlschlag("das Hauptfenster hat keine feste Größe: %s" % größen)
    if größen.get("base", größen["minimum"]) != größen["minimum"]:
        raise Fehlschlag("die Grundgröße weicht von der festen ab: %s" % größen)
    s.bild("Hauptfenster")
    if s.x.breite == 1920:
        _seiten_ganz(s, proc)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
