"""The total protocol's window stays in front of the main window while it asks: its search for a term the protocol does not hold answers with the message "Suchen", which stands in front of the protocol window, and the protocol window in front of the main window, before and after the message."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768", "1600x1000"]


def szenario(s):
    """The total protocol's window stays in front of the main window while it asks: its search for a term the protocol does not hold answers with the message "Suchen", which stands in front of the protocol window, and the protocol window in front of the main window, before and after the message."""
    proc, haupt, protokoll = gesamtprotokoll_öffnen(s)
    s.vor(haupt, protokoll, "Protokollfenster vor dem Hauptfenster")
    s.im_bildschirm(s.rahmen(protokoll), "Der Rahmen des Protokollfensters")
    protokoll_suchen(s, protokoll, "Quarkstrudel")
    meldung = s.fenster("^Suchen$")
    s.vor(protokoll, meldung, "Meldung vor dem Protokollfenster")
    s.vor(haupt, protokoll, "Protokollfenster vor dem Hauptfenster bei der Meldung")
    s.bild("Meldung Suchen")
    s.xdotool("windowfocus", "--sync", meldung)
    s.tasten("Return")
    warte(lambda: s.kein_fenster("^Suchen$"), "Meldung geschlossen")
    s.vor(haupt, protokoll, "Protokollfenster vor dem Hauptfenster nach der Meldung")
    gesamtprotokoll_schließen(s, proc, Fensterlog(proc, "Berechnung_Form"))
