"""On a screen of 1366 × 768 (started as GNOME starts it, light) the dialogs fit the screen and the keys show every control they reach. At 150 % the section page, wider than its area, opens unscrolled with the keys in the start manhole's name, which fits there with its caption, and stands so when chosen again from page 1; the print dialog opened from the print bar scrolls its left column above "Drucken": Tab down the column brings the whole "Abmessungen" block into view with the last control above it, and "Drucken" stands at the foot. At 200 % the protocol window and "Bodendeponie Haltung" stand on the screen, and Tab round each shows every stop wholly, their buttons included."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]
# Two starts, at two scales.
DAUER = 90

ABMESSUNGEN = ["Line_Abmessungen", "Ausgabegröße", "akt_Druckbereich", "max_Bereich", "Ausgabebereich",
               "Seitenanzahl"]


def _starten(s, dpi):
    subprocess.run(["xrdb", "-nocpp", "-merge"], input="Xft.dpi: %d\n" % dpi, text=True, env=s.umgebung,
                   check=True, timeout=WARTEZEIT)
    proc = s.starten(s.projekt())
    s.hauptfenster(proc)
    gleich(proc.angaben.get("Dichte"), "%g" % (dpi / 96), "Skalierung")
    return proc


def _haltungsseite_ungerollt(s, proc):
    """150 %: the section page (the sample opens on it) scrolls across, and the start manhole's name,
    its caption left of it, ends inside the area where the page begins: the keys there scroll nothing."""
    gleich(proc.seite, 2, "Seite beim Start")
    for wie in ("beim Start", "wieder gewählt"):
        if wie != "beim Start":
            s.seite_zeigen(proc, 1)
            s.seite_zeigen(proc, 2)
        s.fokus_abwarten(proc, "A_Schacht_Text")
        s.sichtbar(proc, "HScroll")
        dichte = float(proc.angaben["Dichte"])
        x, _, b, _, _, _ = proc.orte["A_Schacht_Text"]
        if x + b + proc.bildlauf[0] * dichte > proc.orte["VScroll"][0]:
            raise Fehlschlag("der Anfangsschacht %s endet ungerollt rechts des Seitenbereichs (bis %d)" % (
                proc.orte["A_Schacht_Text"][:4], proc.orte["VScroll"][0]))
        gleich(proc.bildlauf, (0, 0), "Rollstand der Haltungsseite " + wie)


def _druckdialog(s, proc):
    """150 %: the print dialog's column scrolls; Tab down it shows the sizes below its last control."""
    s.klick(proc, "Ein_Drucken")
    fenster = s.fenster("^ Druckerausgabe$")
    form = Fensterlog(proc, "Druck_Dialog")
    s.log_abwarten(form, lambda p: p.orte.get("Drucken", (0, 0, 0, 0, False))[4] and ruhig(p) and p.fokus,
                   "Druckdialog mit Fokus")
    s.im_bildschirm(s.rahmen(fenster), "Der Rahmen des Druckdialogs")
    s.xdotool("windowfocus", "--sync", fenster)
    tab_bis(s, form, "Grenzen_Seite", "Druckdialog")
    spalte = form.orte["Spalte"]

    def in_der_spalte(o):
        return o[4] and spalte[1] <= o[1] and o[1] + o[3] <= spalte[1] + spalte[3]
    draußen = [n for n in ABMESSUNGEN if not in_der_spalte(form.orte[n])]
    if draußen:
        raise Fehlschlag("nicht in der Spalte %s zu sehen: %s" % (spalte, ", ".join(
            "%s %s" % (n, form.orte[n][:4]) for n in draußen)))
    drucken = form.orte["Drucken"]
    if drucken[1] < spalte[1] + spalte[3]:
        raise Fehlschlag("Drucken %s liegt in der Spalte %s" % (drucken[:4], spalte))
    s.bild("Druckdialog Abmessungen")
    tab_bis(s, form, "Drucken", "Druckdialog")
    s.bild("Druckdialog Drucken")
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^ Druckerausgabe$"), "Druckdialog geschlossen")


def szenario(s):
    """The print dialog at 150 %, the protocol window and the section's soil disposal at 200 %, on 1366 × 768."""
    wie_gnome(s)
    s.schrittbilder = False
    proc = _starten(s, 144)
    _haltungsseite_ungerollt(s, proc)
    _druckdialog(s, proc)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")

    proc = _starten(s, 192)
    s.seite_zeigen(proc, 1)
    s.klick(proc, "Print_button")
    stopps = dialog_rundgang(s, proc, "Berechnung_Form", "Berechnungen", lambda p: "Status" in p.orte)
    for knopf in ("Neu_Drucken", "Cancel"):
        if knopf not in stopps:
            raise Fehlschlag("Tab erreicht %s im Protokollfenster nicht: %s" % (knopf, ", ".join(stopps)))
    s.seite_zeigen(proc, 2)
    s.fokus_abwarten(proc, "A_Schacht_Text")
    tab_bis(s, proc, "DP_H_Check", "Seite 2")
    s.tasten("space")
    stopps = dialog_rundgang(s, proc, "DP_H_Form", "Bodendeponie Haltung", lambda p: "Cancel" in p.orte)
    for knopf in ("OK", "Cancel"):
        if knopf not in stopps:
            raise Fehlschlag("Tab erreicht %s in Bodendeponie Haltung nicht: %s" % (knopf, ", ".join(stopps)))
    # The switch ticked on the way changed the project: not saved.
    beenden_über_menü(s, proc)
    antworten(s, "Speichern", "alt+n")
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
