"""The windows fit the screen with their frames: the main window covers the screen from its caption to its bottom border with a fixed border (no resizing, no maximising), the print dialog " Druckerausgabe" likewise, every control of the dialog stands on the screen, and a click on "Drucken", found where the dialog says it stands, prints (with "KORVAT PDF" into a PDF file). On a small and on a large screen."""

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768", "1600x1000"]


def _ganzer_bildschirm(s, fenster, was):
    """Waits until the window's frame covers the screen exactly (openbox keeps no room for panels
    here, so the work area is the screen): the window manager frames a window after it is shown,
    and the program places it once more when it knows the frame."""
    ziel = (0, 0, s.x.breite, s.x.höhe)
    try:
        warte(lambda: s.rahmen(fenster) == ziel, "%s deckt den Bildschirm" % was, zeit=min(WARTEZEIT, 20))
    except Fehlschlag:
        s.im_bildschirm(s.rahmen(fenster), "Der Rahmen von " + was)
        raise Fehlschlag("%s deckt nicht den Bildschirm: Rahmen %s" % (was, s.rahmen(fenster)))


def szenario(s):
    """The windows fit the screen with their frames: the main window covers the screen from its caption to its bottom border with a fixed border (no resizing, no maximising), the print dialog " Druckerausgabe" likewise, every control of the dialog stands on the screen, and a click on "Drucken", found where the dialog says it stands, prints (with "KORVAT PDF" into a PDF file). On a small and on a large screen."""
    proc, ziel = pdf_druck_starten(s)
    haupt = s.hauptfenster_id(proc)
    _ganzer_bildschirm(s, haupt, "das Hauptfenster")
    # Its border is fixed: the window manager offers neither resizing nor maximising.
    aktionen = subprocess.run(["xprop", "-id", haupt, "_NET_WM_ALLOWED_ACTIONS"], env=s.umgebung,
                              capture_output=True, text=True, timeout=WARTEZEIT).stdout
    for aktion in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
        if aktion in aktionen:
            raise Fehlschlag("das Hauptfenster erlaubt %s: %s" % (aktion, aktionen.strip()))
    if "_NET_WM_ACTION_MINIMIZE" not in aktionen:
        raise Fehlschlag("das Hauptfenster lässt sich nicht minimieren: %s" % aktionen.strip())
    # The main window's controls as it stands now, placed within its frame.
    s.log_abwarten(proc, lambda p: p.orte.get("Ein_Drucken", (0, -1))[1] >= 0, "Druckleiste im Bildschirm")
    s.klick(proc, "Ein_Drucken")
    dialog = s.fenster("^ Druckerausgabe$")
    _ganzer_bildschirm(s, dialog, "der Druckdialog")
    form = Fensterlog(proc, "Druck_Dialog")

    def alle_im_bildschirm(p):
        orte = s.orte_lesen(p)
        sichtbar = {n: o for n, o in orte.items() if o[4] and o[2] > 0 and o[3] > 0}
        return "Drucken" in sichtbar and all(
            o[0] >= 0 and o[1] >= 0 and o[0] + o[2] <= s.x.breite and o[1] + o[3] <= s.x.höhe
            for o in sichtbar.values())
    try:
        warte(lambda: alle_im_bildschirm(form), "Steuerelemente des Druckdialogs im Bildschirm",
              zeit=min(WARTEZEIT, 20))
    except Fehlschlag:
        draußen = [n for n, o in s.orte_lesen(form).items() if o[4] and (
            o[0] < 0 or o[1] < 0 or o[0] + o[2] > s.x.breite or o[1] + o[3] > s.x.höhe)]
        raise Fehlschlag("Steuerelemente des Druckdialogs außerhalb des Bildschirms: %s" % ", ".join(draußen))
    s.bild("Druckdialog")
    drucken_klicken(s, proc)
    pdf_speichern(s, ziel)
    s.klick(proc, "xp_TabStrip.Tab%d" % proc.seite)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
