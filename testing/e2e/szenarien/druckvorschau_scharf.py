"""Printing on a screen scaled by 2 (QT_SCALE_FACTOR=2, 2560 x 1440): the print dialog's preview of the input sheet is drawn in the screen's own pixels, its text holding detail finer than two screen pixels, not a picture of half the size with every pixel doubled; the dialog's left column, 720 pixels high at this scale, ends with the page count above "Drucken"."""
import subprocess

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["2560x1440"]
SKALA = "2"
# The middle of the preview, which the sheet covers at every size of the dialog: the sheet
# takes 1/1.15 of the surface in its tighter direction.
MITTE = 0.5


def ruhig(p):
    """The dialog composes nothing (the log tells it with every write)."""
    return p.angaben.get("Komposition") == "0"


def grauwerte(s, x, y, b, h):
    """The screen's pixels in the rectangle as rows of grey values."""
    r = subprocess.run(["import", "-display", s.x.display, "-window", "root", "-crop", "%dx%d+%d+%d" % (b, h, x, y),
                        "-depth", "8", "gray:-"], env=s.umgebung, capture_output=True, timeout=WARTEZEIT)
    if len(r.stdout) != b * h:
        raise Fehlschlag("import liefert %d statt %d Bildpunkte" % (len(r.stdout), b * h))
    return [r.stdout[i * b:(i + 1) * b] for i in range(h)]


def unterschiede(zeilen):
    """Neighbouring pixels of a row that differ, counted apart for the pairs that begin at an even
    column (0|1, 2|3, ...) and those that begin at an odd one (1|2, 3|4, ...). A picture of half the
    screen's density drawn with each pixel doubled never differs within one of the two."""
    gerade = ungerade = 0
    for z in zeilen:
        for i in range(len(z) - 1):
            if z[i] != z[i + 1]:
                if i % 2:
                    ungerade += 1
                else:
                    gerade += 1
    return gerade, ungerade


def szenario(s):
    """Printing on a screen scaled by 2 (QT_SCALE_FACTOR=2, 2560 x 1440): the print dialog's preview of the input sheet is drawn in the screen's own pixels, its text holding detail finer than two screen pixels, not a picture of half the size with every pixel doubled; the dialog's left column, 720 pixels high at this scale, ends with the page count above "Drucken"."""
    s.umgebung["QT_SCALE_FACTOR"] = SKALA
    proc, _ = pdf_druck_starten(s)
    s.klick(proc, "Ein_Drucken")
    s.fenster("^ Druckerausgabe$")
    form = Fensterlog(proc, "Druck_Dialog")
    s.log_abwarten(form, lambda p: p.orte.get("Drucken", (0, 0, 0, 0, False))[4] and ruhig(p), "Seite komponiert")
    s.gemalt_abwarten(form, "Ausgabe_Größe", "Vorschau gezeichnet")
    # The column fits the dialog: the page count, its last line, stands above the line over "Drucken".
    _, sy, _, sh, _, _ = s.sichtbar(form, "Seitenanzahl")
    _, ly, _, _, _, _ = s.sichtbar(form, "Line_Drucken")
    _, dy, _, _, _, _ = s.sichtbar(form, "Drucken")
    if sy + sh > min(ly, dy):
        raise Fehlschlag("'Seitenanzahl' (%d bis %d) steht unter der Linie über 'Drucken' (%d) oder dem Knopf (%d)" % (
            sy, sy + sh, ly, dy))
    x, y, b, h, _, _ = form.orte["Ausgabe_Größe"]
    s.bild("Vorschau")
    mb, mh = int(b * MITTE) // 2 * 2, int(h * MITTE) // 2 * 2
    mx, my = x + (b - mb) // 2 // 2 * 2, y + (h - mh) // 2 // 2 * 2
    zeilen = grauwerte(s, mx, my, mb, mh)
    spalten = [bytes(z[i] for z in zeilen) for i in range(mb)]
    for richtung, bild in (("waagerecht", zeilen), ("senkrecht", spalten)):
        gerade, ungerade = unterschiede(bild)
        # The page's text gives thousands of edges; a sharp picture has as many inside a pair as
        # between two.
        if max(gerade, ungerade) < 1000:
            raise Fehlschlag("die Vorschau zeigt %s kaum Kanten (%d, %d): keine Seite?" % (richtung, gerade, ungerade))
        if min(gerade, ungerade) < max(gerade, ungerade) // 4:
            raise Fehlschlag("die Vorschau ist %s vergröbert: %d Kanten innerhalb von Bildpunktpaaren, %d zwischen "
                             "ihnen" % (richtung, gerade, ungerade))
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^ Druckerausgabe$"), "Druckdialog geschlossen")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
