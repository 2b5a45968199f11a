"""The pipe catalogue edited from its window " Rohr-Typen": "bearbeiten" in the list's menu, "Ja" to the question about all projects, the desktop's editor (a stand-in that adds a pipe type) ends, and the window is there again, in front of the main window and active, showing the list read anew with the added row."""
import os
import shlex

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

NEUE_ZEILE = b"STZ         999     99   1.99    999\r\n"



def _editor(s):
    """The desktop's opener as an editor that adds a pipe type to the file it is given and ends."""
    zeile = shlex.quote(NEUE_ZEILE.decode("ascii").rstrip("\r\n"))
    with open(os.path.join(s.ordner, "werkzeuge", "xdg-open"), "w") as f:
        f.write("#!/bin/sh\nprintf '%%s\\n' \"$*\" >> %s\nprintf '%%s\\r\\n' %s >> \"$1\"\n" % (
            shlex.quote(s.öffner_log), zeile))


def _zeilen(form):
    return form.zeilen.get("Mat", max(form.zeilen.values(), default=-1))


def szenario(s):
    """The pipe catalogue edited from its window " Rohr-Typen": "bearbeiten" in the list's menu, "Ja" to the question about all projects, the desktop's editor (a stand-in that adds a pipe type) ends, and the window is there again, in front of the main window and active, showing the list read anew with the added row."""
    _editor(s)
    katalog = os.path.join(s.ordner, "Material.txt")
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    haupt = s.hauptfenster_id(proc)
    s.klick(proc, "Rohrtypen")
    # Captioned with the path of the catalogue it shows.
    fenster = s.fenster(r"Material\.txt$")
    s.im_bildschirm(s.rahmen(fenster), "Der Rahmen des Fensters Rohr-Typen")
    form = Fensterlog(proc, "Rohrtypen_Form")
    s.log_abwarten(form, lambda p: _zeilen(p) > 0, "Liste der Rohrtypen")
    vorher = _zeilen(form)
    stand = form.stand
    # The list's menu: " bearbeiten" is its first entry.
    x, y, b, h, sichtbar, an = form.orte["Mat"]
    s.maus_klick(x + b // 2, y + h // 3, 3)
    s.bild("Menü der Liste")
    s.tasten("Down", "Return")
    antworten(s, "Rohr-Material-Liste", "Return")
    warte(lambda: NEUE_ZEILE in lies(katalog), "Katalog bearbeitet")
    if [os.path.realpath(p) for p in s.geöffnet()[-1:]] != [os.path.realpath(katalog)]:
        raise Fehlschlag("der Desktop öffnete %s statt %s" % (s.geöffnet(), katalog))
    # Back with the list read anew, in front of the main window.
    s.log_abwarten(form, lambda p: p.stand > stand and _zeilen(p) == vorher + 1, "Liste neu gelesen")
    # The same window, shown, captioned with the catalogue's path.
    warte(lambda: fenster in s.fenster_von(proc), "Fenster Rohr-Typen wieder gezeigt", zeit=min(WARTEZEIT, 20))
    gleich(s.xdotool("getwindowname", fenster), os.path.realpath(katalog), "Titel des Fensters")
    s.bild("Rohr-Typen nach dem Bearbeiten")
    s.vor(haupt, fenster, "Rohr-Typen vor dem Hauptfenster")
    s.orte_lesen(form)
    s.gemalt_abwarten(form, "Cancel", "Schließen wieder auf dem Bildschirm")
    # The keyboard is back in it, as in the window the user worked in.
    warte(lambda: s.xdotool("getactivewindow") == fenster, "Rohr-Typen aktiv")
    s.klick(form, "Cancel")
    warte(lambda: fenster not in s.fenster_von(proc), "Fenster Rohr-Typen geschlossen")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
