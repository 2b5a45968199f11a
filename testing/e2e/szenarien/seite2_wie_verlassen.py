"""Page 2 comes back where the user left it, across as well as down, by every way in, on a screen of 1366 × 768 at 150 %: scrolled to the right by four clicks on its scroll bar's arrow (the keys stay in the start manhole's name meanwhile), then left for page 1 and for page 3 by Ctrl+Page Up and Down from that field, by the tabs, by the keys on the tabs, by "Ausdruck Eingabewerte" from page 1, by "Neu" and by "Öffnen": each time the log's Bildlauf and the heading "Anfangsschacht" stand where the clicks left them, and where the page gives the keys to the start manhole's name, the page did not move for it."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]

KOPF = "Kopf_Anfangsschacht"
# Keys to another page and back: (there, that page, the control with the keys there, back, the
# control with the keys on page 2); from the start manhole's name, then on the page tabs.
AUS_DEM_FELD = [("ctrl+Prior", 1, "Strang_List", "ctrl+Next", "A_Schacht_Text"),
                ("ctrl+Next", 3, "DN", "ctrl+Prior", "A_Schacht_Text")]
AUF_DEN_REITERN = [("Left", 1, "xp_TabStrip", "Right", "xp_TabStrip"),
                   ("ctrl+Prior", 1, "xp_TabStrip", "ctrl+Next", "xp_TabStrip")]


def seite_abwarten(s, proc, seite, fokus, was):
    s.log_abwarten(proc, lambda p: p.seite == seite and p.fokus == fokus, "%s: Seite %d, Fokus %s" % (was, seite, fokus))


def wie_verlassen(s, proc, verlassen, was):
    """Page 2 shows the stretch of itself the clicks left it at (verlassen: Bildlauf and the
    heading's place)."""
    s.bild(was)
    if (proc.bildlauf, proc.orte[KOPF][:2]) != verlassen:
        raise Fehlschlag("%s: Seite 2 steht bei Bildlauf %s, Anfangsschacht bei %s; verlassen bei %s, %s" % (
            was, proc.bildlauf, proc.orte[KOPF][:2], verlassen[0], verlassen[1]))


def tasten_zu(s, proc, taste, seite, fokus):
    vorher = proc.stand
    s.tasten(taste)
    s.log_abwarten(proc, lambda p: p.stand > vorher and p.seite == seite and p.fokus == fokus,
                   "%s: Seite %d, Fokus %s" % (taste, seite, fokus))


def hin_und_zurück(s, proc, verlassen, wege):
    for hin, seite, fokus, zurück, fokus_zurück in wege:
        tasten_zu(s, proc, hin, seite, fokus)
        tasten_zu(s, proc, zurück, 2, fokus_zurück)
        wie_verlassen(s, proc, verlassen, "von Seite %d mit %s" % (seite, zurück))


def szenario(s):
    """Page 2 scrolled to the right comes back so by every way in."""
    # Scaled by Xft.dpi, as a desktop scales it (Qt's own file dialog).
    subprocess.run(["xrdb", "-nocpp", "-merge"], input="Xft.dpi: 144\n", text=True, env=s.umgebung, check=True,
                   timeout=WARTEZEIT)
    proc, pdf = pdf_druck_starten(s)
    gleich(proc.angaben.get("Dichte"), "1.5", "Skalierung")
    pfad = os.path.join(os.path.dirname(pdf), "Demo.Massen")
    gleich(proc.seite, 2, "Seite beim Start")
    s.fokus_abwarten(proc, "A_Schacht_Text")
    ungerollt = proc.orte[KOPF][:2]
    x, y, b, h = s.sichtbar(proc, "HScroll")[:4]
    vorher = proc.stand
    for _ in range(4):
        s.maus_klick(x + b - h // 2, y + h // 2)
    s.log_abwarten(proc, lambda p: p.stand > vorher and p.bildlauf and p.bildlauf[0] > 0, "Seite 2 gerollt")
    # The clicks leave the keys where they were; the page moves by its bar's steps alone.
    warte(lambda: s.orte_lesen(proc) and proc.orte[KOPF][0] < ungerollt[0] - 4 * 20, "vier Schritte gerollt")
    gleich(proc.fokus, "A_Schacht_Text", "Fokus nach den Klicks auf den Rollbalken")
    verlassen = (proc.bildlauf, proc.orte[KOPF][:2])
    # The start manhole's name stands wholly in the area still: the page need not move for it.
    s.sichtbar(proc, "A_Schacht_Text")
    gleich(proc.fokus_gezeigt, tuple(proc.orte["A_Schacht_Text"][:4]), "Anfangsschacht ganz zu sehen")

    # Ctrl+Page Up and Down from the field: page 1 and back, page 3 and back.
    hin_und_zurück(s, proc, verlassen, AUS_DEM_FELD)

    # The tabs by the mouse.
    for seite, fokus in ((1, "Strang_List"), (3, "DN")):
        s.seite_zeigen(proc, seite)
        seite_abwarten(s, proc, seite, fokus, "Reiter %d" % seite)
        s.seite_zeigen(proc, 2)
        seite_abwarten(s, proc, 2, "A_Schacht_Text", "Reiter 2")
        wie_verlassen(s, proc, verlassen, "von Seite %d über den Reiter" % seite)

    # The keys on the tabs: the page gives no control the keys, and it does not move.
    taste(s, proc, ["shift+Tab"], "aktueller_Strang")
    taste(s, proc, ["shift+Tab"], "xp_TabStrip")
    hin_und_zurück(s, proc, verlassen, AUF_DEN_REITERN)

    # "Ausdruck Eingabewerte" from page 1 shows page 2 behind its dialog (the log waits while the
    # window is busy with it).
    s.seite_zeigen(proc, 1)
    seite_abwarten(s, proc, 1, "Strang_List", "Reiter 1")
    s.klick(proc, "Ein_Drucken")
    s.fenster("^ Druckerausgabe$")
    s.bild("Seite 2 hinter dem Druckdialog")
    s.xdotool("windowfocus", "--sync", s.fenster("^ Druckerausgabe$"))
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^ Druckerausgabe$"), "Druckdialog geschlossen")
    s.log_abwarten(proc, lambda p: p.seite == 2 and p.fokus, "Fokus nach dem Druckdialog")
    wie_verlassen(s, proc, verlassen, "nach dem Druckdialog")

    # "Neu" shows page 1; the new project's page 2 by its tab.
    menü_öffnen(s, proc, "alt+d", "Menü Datei")
    s.tasten("n")
    s.fenster("^- ohne Namen -$")
    seite_abwarten(s, proc, 1, "Strang_List", "Neu")
    s.seite_zeigen(proc, 2)
    seite_abwarten(s, proc, 2, "A_Schacht_Text", "Reiter 2 nach Neu")
    wie_verlassen(s, proc, verlassen, "nach Neu")

    # "Öffnen" from page 1: the sample opens on its page 2 (the new project, counted as changed,
    # not saved).
    s.seite_zeigen(proc, 1)
    seite_abwarten(s, proc, 1, "Strang_List", "Reiter 1")
    s.klick(proc, "Open_Button")
    dateiname_eingeben(s, "Öffnen", pfad)
    antworten(s, "Speichern", "alt+n")
    s.fenster("^" + re.escape(pfad) + "$")
    seite_abwarten(s, proc, 2, "A_Schacht_Text", "Öffnen")
    wie_verlassen(s, proc, verlassen, "nach Öffnen")

    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
