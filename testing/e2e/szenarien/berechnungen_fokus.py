"""The calculation window by keys: it opens with the focus in its text, where Return prints (the print dialog opens, Escape closes it and the text has the focus again); closed by Escape, and again by "Abbruch", the length field of the section page that had the focus has it again, so a length typed next and Ctrl+S are saved."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]
# Without a window manager the program hands the keyboard back itself.
AUCH_OHNE_FENSTERMANAGER = True


def protokoll_öffnen(s, proc, werkzeug):
    """Opens a protocol from the print toolbar with the focus in the length field; the window's log
    once the focus is in its text."""
    s.klick(proc, "Länge_Text")
    s.fokus_abwarten(proc, "Länge_Text")
    s.klick(proc, werkzeug)
    s.fenster("^Berechnungen$")
    form = Fensterlog(proc, "Berechnung_Form")
    s.log_abwarten(form, lambda p: p.fokus == "Berechnung_Text", "Fokus im Text des Protokollfensters")
    return form


def weiter_tippen(s, proc, pfad, text):
    """Once the length field has the focus again: a length typed over it, Return and Ctrl+S; waits
    for the file holding it."""
    s.fokus_abwarten(proc, "Länge_Text")
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", text)
    s.tasten("Return", "ctrl+s")
    gespeicherte_länge(s, pfad, text)


def szenario(s):
    """The calculation window by keys: it opens with the focus in its text, where Return prints (the print dialog opens, Escape closes it and the text has the focus again); closed by Escape, and again by "Abbruch", the length field of the section page that had the focus has it again, so a length typed next and Ctrl+S are saved."""
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 2)
    form = protokoll_öffnen(s, proc, "Print_button")
    s.tasten("Return")
    s.fenster("^ Druckerausgabe$")
    druck = Fensterlog(proc, "Druck_Dialog")
    s.log_abwarten(druck, lambda p: p.fokus, "Fokus im Druckdialog")
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^ Druckerausgabe$"), "Druckdialog geschlossen")
    stand = form.stand
    s.log_abwarten(form, lambda p: p.stand > stand and p.fokus == "Berechnung_Text",
                   "Fokus wieder im Text des Protokollfensters")
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^Berechnungen$"), "Protokollfenster mit Escape geschlossen")
    weiter_tippen(s, proc, pfad, "52")

    form = protokoll_öffnen(s, proc, "H_Drucken")
    s.klick(form, "Cancel")
    warte(lambda: s.kein_fenster("^Berechnungen$"), "Protokollfenster mit Abbruch geschlossen")
    weiter_tippen(s, proc, pfad, "53")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
