"""Dialogs in their place, below a panel of 36 pixels: the column dialog " Spalten ein-/ausblenden" and the position picker " Ordnungszahlen-Auswahl" open centred over the main window (which covers the work area), at 100 % on 1920 × 1080 and at 150 % on 1366 × 768; there the column dialog's list takes the dialog's height down to its buttons and the dialog itself does not scroll. The print dialog's title panel lies inside the dialog and the screen with all its switches, at 150 % and at 200 % on 2732 × 1536, and the printer's settings open centred over the print dialog. At 150 % Tab along page 2 shows the heading "Endschacht" above each field of the end manhole's column. At 200 % on 1366 × 768 the print bar has no room for all its tools: Down along it stops only on tools it shows and on its "»", whose menu Return opens."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1920x1080", "1366x768", "2732x1536"]
# Three screens, four starts.
DAUER = 120

PANEL = 36
SPALTEN = "^ Spalten ein-/ausblenden$"
PICKER = "^ Ordnungszahlen-Auswahl$"
DRUCK = "^ Druckerausgabe$"
SCHALTER = ["Text1_Flag", "Text2_Flag", "Text3_Flag", "Text4_Flag", "Line_Flag"]


def _starten(s, pfad, dpi):
    subprocess.run(["xrdb", "-nocpp", "-merge"], input="Xft.dpi: %d\n" % dpi, text=True, env=s.umgebung,
                   check=True, timeout=WARTEZEIT)
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    gleich(proc.angaben.get("Dichte"), "%g" % (dpi / 96), "Skalierung")
    return proc


def _mittig(s, besitzer, fenster, was):
    """The frame of fenster stands centred over the frame of its owner besitzer within 4 pixels, on the
    screen below the panel (the window manager frames it after it is shown and the program places it
    again)."""
    def mitte(r):
        return (r[0] + r[2] / 2, r[1] + r[3] / 2)

    def steht():
        d, h = s.rahmen(fenster), s.rahmen(besitzer)
        (dx, dy), (hx, hy) = mitte(d), mitte(h)
        return abs(dx - hx) <= 4 and abs(dy - hy) <= 4 and d[1] >= PANEL
    try:
        warte(steht, was + " mittig", zeit=min(WARTEZEIT, 20))
    except Fehlschlag:
        raise Fehlschlag("%s steht nicht mittig über seinem Besitzer: Rahmen %s, Besitzer %s" % (
            was, s.rahmen(fenster), s.rahmen(besitzer)))
    s.im_bildschirm(s.rahmen(fenster), "Der Rahmen von " + was)


def _spalten_dialog(s, proc, haupt, liste_prüfen):
    """Page 3's "Spalten ein-/ausblenden": centred; with liste_prüfen its list reaches down to its
    buttons and nothing else in it scrolls. Escape closes it."""
    s.seite_zeigen(proc, 3)
    s.klick(proc, "DN_Spalten")
    fenster = s.fenster(SPALTEN)
    _mittig(s, haupt, fenster, "Spalten ein-/ausblenden")
    if liste_prüfen:
        form = Fensterlog(proc, "Spalten_Dialog")
        s.log_abwarten(form, lambda p: "Cancel" in p.orte and "Spalten_List" in p.orte, "Spaltendialog gezeigt")
        s.bild("Spalten ein-/ausblenden")
        x, y, b, h = ganzes_fenster(form)
        lx, ly, lb, lh = s.sichtbar(form, "Spalten_List")[:4]
        knopf = min(form.orte[n][1] for n in ("Sel_All", "Cancel", "Auswahl"))
        # ("Speichern" begins where the list ends: within 2 device pixels.)
        if ly + lh > knopf + 2 or knopf - (ly + lh) > 12 * float(form.angaben["Dichte"]) or ly + lh > y + h:
            raise Fehlschlag("die Liste %s füllt den Dialog %s nicht bis zu den Knöpfen (ab %d)" % (
                (lx, ly, lb, lh), (x, y, b, h), knopf))
        rolle = form.orte.get("Dialog_Rolle")
        if rolle and rolle[4]:
            raise Fehlschlag("der Spaltendialog rollt selbst: %r" % (rolle,))
    s.xdotool("windowfocus", "--sync", fenster)
    s.tasten("Escape")
    warte(lambda: s.kein_fenster(SPALTEN), "Spaltendialog geschlossen")


def _picker(s, proc, haupt):
    """The position picker from the edited position-number cell (F2, F4): centred. Escape twice."""
    reihe = da11_spalten(s, proc)
    zelle_ansteuern(s, proc, reihe, next(n for n in reihe if n.endswith("_OZ")))
    s.tasten("F2", "F4")
    fenster = s.fenster(PICKER)
    _mittig(s, haupt, fenster, "Ordnungszahlen-Auswahl")
    s.bild("Ordnungszahlen-Auswahl")
    s.xdotool("windowfocus", "--sync", fenster)
    s.tasten("Escape")
    warte(lambda: s.kein_fenster(PICKER), "Auswahl geschlossen")
    s.tasten("Escape")
    s.fokus_abwarten(proc, "DN")


def _überschriften(s, proc):
    """The print dialog of the input sheets, its title panel opened: the panel and its switches lie in
    the dialog and on the screen, right of the column's scroll bar; Tab to each switch shows it."""
    s.seite_zeigen(proc, 1)
    s.klick(proc, "Ein_Drucken")
    fenster = s.fenster(DRUCK)
    form = Fensterlog(proc, "Druck_Dialog")
    s.log_abwarten(form, lambda p: p.orte.get("Drucken", (0, 0, 0, 0, False))[4] and ruhig(p) and p.fokus,
                   "Druckdialog mit Fokus")
    vorher = form.stand
    s.klick(form, "Überschriften")
    s.log_abwarten(form, lambda p: p.stand > vorher and p.orte.get("Line_Flag", (0, 0, 0, 0, False))[4],
                   "Überschriften gezeigt")
    s.bild("Überschriften")
    x, y, b, h = ganzes_fenster(form)
    spalte = form.orte["Spalte"]
    for name in ["Ü_Frame"] + SCHALTER:
        sx, sy, sb, sh = s.sichtbar(form, name)[:4]
        s.im_bildschirm((sx, sy, sb, sh), name)
        if sx < x or sy < y or sx + sb > x + b or sy + sh > y + h:
            raise Fehlschlag("%s %s liegt nicht im Druckdialog %s" % (name, (sx, sy, sb, sh), (x, y, b, h)))
    if form.orte["Ü_Frame"][0] < spalte[0] + spalte[2] - 8 * float(form.angaben["Dichte"]) - 1:
        raise Fehlschlag("die Überschriften %s decken die Spalte %s" % (form.orte["Ü_Frame"][:4], spalte[:4]))
    s.xdotool("windowfocus", "--sync", fenster)
    for name in SCHALTER:
        tab_bis(s, form, name, "Überschriften", schritte=12)
    # The printer's settings, a dialog laid out by its layout, over the print dialog.
    s.klick(form, "Eigenschaften")
    eigenschaften = s.fenster("^ Druckereigenschaften: ")
    _mittig(s, fenster, eigenschaften, "Druckereigenschaften")
    s.xdotool("windowfocus", "--sync", eigenschaften)
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^ Druckereigenschaften: "), "Druckereigenschaften geschlossen")
    s.xdotool("windowfocus", "--sync", fenster)
    s.tasten("Escape")
    warte(lambda: s.kein_fenster(DRUCK), "Druckdialog geschlossen")


def _endschacht(s, proc):
    """150 %: Tab from the start manhole's name along page 2 to the end manhole's column: at each of its
    fields its heading "Endschacht" stands in the page area above the field (at the area's top where the
    page scrolled further down than the heading)."""
    s.seite_zeigen(proc, 2)
    s.fokus_abwarten(proc, "A_Schacht_Text")
    tab_bis(s, proc, "E_Schacht_Text", "Seite 2", schritte=60)
    geprüft = 0
    while proc.fokus.startswith("E_"):
        kx, ky, kb, kh, zu_sehen, _ = proc.orte["Kopf_Endschacht"]
        fx, fy, fb, fh = proc.orte[proc.fokus][:4]
        bereich = proc.orte["VScroll"]
        if not zu_sehen or (bereich[4] and ky < bereich[1]) or ky + kh > fy or kx > fx + fb or kx + kb < fx:
            raise Fehlschlag("bei %s %s steht Endschacht %s nicht darüber im Seitenbereich (ab %d)" % (
                proc.fokus, (fx, fy, fb, fh), (kx, ky, kb, kh), bereich[1]))
        geprüft += 1
        tab_weiter(s, proc, "Seite 2")
    if geprüft < 10:
        raise Fehlschlag("nur %d Felder des Endschachts geprüft" % geprüft)
    s.bild("Seite 2 Endschacht")


def _druckleiste(s, proc):
    """Page 1 at 200 % on 1366 × 768: Tab to the print bar, then Down to its end: every stop is a tool
    it shows, or its "»"; Return there opens the menu of the rest, Escape closes it."""
    s.seite_zeigen(proc, 1)
    for _ in range(60):
        vorher = proc.stand
        s.xdotool("key", "Tab")
        s.log_abwarten(proc, lambda p: p.stand > vorher and p.fokus, "Tab")
        if proc.fokus == "Ein_Drucken":
            break
    else:
        raise Fehlschlag("Tab erreicht die Druckleiste nicht")
    weitere = "Print_Leiste.Weitere"
    if not proc.orte.get(weitere, (0, 0, 0, 0, False))[4]:
        raise Fehlschlag("die Druckleiste zeigt alle Werkzeuge, kein »: %r" % (proc.orte.get(weitere),))
    stopps = [proc.fokus]
    while proc.fokus != weitere:
        ganz_gezeigt(proc, "Druckleiste")
        vorher = proc.stand
        s.xdotool("key", "Down")
        s.log_abwarten(proc, lambda p: p.stand > vorher and p.fokus != stopps[-1], "Down von " + stopps[-1])
        stopps.append(proc.fokus)
        if len(stopps) > 20:
            raise Fehlschlag("Down kommt nicht zum »: %s" % ", ".join(stopps))
    ganz_gezeigt(proc, "Druckleiste")
    s.bild("Druckleiste »")
    fenster = len(s.fenster_von(proc))
    s.tasten("Return")
    warte(lambda: len(s.fenster_von(proc)) > fenster, "Menü des » offen")
    s.bild("Druckleiste Menü")
    s.tasten("Escape")
    warte(lambda: len(s.fenster_von(proc)) == fenster, "Menü des » geschlossen")


def szenario(s):
    """On each screen the checks its scale asks for; the program ends without a change."""
    wie_gnome(s)
    Leiste(s, PANEL)
    s.schrittbilder = False
    pfad = projekt_mit_d83(s)
    dpi = {"1920x1080": 96, "1366x768": 144, "2732x1536": 192}["%dx%d" % (s.x.breite, s.x.höhe)]
    proc = _starten(s, pfad, dpi)
    haupt = s.hauptfenster_id(proc)
    if dpi < 192:
        _spalten_dialog(s, proc, haupt, liste_prüfen=dpi > 96)
        _picker(s, proc, haupt)
    if dpi > 96:
        _überschriften(s, proc)
    if dpi == 144:
        _endschacht(s, proc)
    s.seite_zeigen(proc, 1)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    if dpi == 144:
        proc = _starten(s, pfad, 192)
        _druckleiste(s, proc)
        beenden_über_menü(s, proc)
        gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
