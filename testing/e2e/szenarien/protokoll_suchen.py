"""The total protocol from the print toolbar: a term searched with the search dialog (F3), which casts its shadow on the protocol window, and the hit saved through the window's "als Text speichern": the file holds the occurrence as the protocol writes it."""
import os

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def _ids(s, titel):
    return s.xdotool("search", "--onlyvisible", "--name", titel).split()


def _helligkeit(pixel):
    return sum(sum(p) for p in pixel) / (3 * len(pixel))


def _schatten(s, suchen):
    """The protocol window darkened in the margin right of the search dialog (the sample's protocol
    is blank there): the shadow's rings next to its edge against the plain page 20 pixels on."""
    x, y, b, h = s.rahmen(suchen)
    def dunkler():
        rand = _helligkeit(s.pixel(x + b + 1, y + h // 2 - 2, 6, 5))
        weiter = _helligkeit(s.pixel(x + b + 20, y + h // 2 - 2, 6, 5))
        return rand < weiter - 20
    warte(dunkler, "Schatten rechts neben dem Suchdialog")
    s.bild("Suchdialog mit Schatten")


def szenario(s):
    """The total protocol from the print toolbar: a term searched with the search dialog (F3), which casts its shadow on the protocol window, and the hit saved through the window's "als Text speichern": the file holds the occurrence as the protocol writes it."""
    proc, haupt, protokoll = gesamtprotokoll_öffnen(s)
    ziel = os.path.join(s.ordner, "projekte", "Treffer.txt")
    form = Fensterlog(proc, "Berechnung_Form")
    s.orte_lesen(form)
    # The term in small letters.
    protokoll_suchen(s, protokoll, "hauptsammler", lambda suchen: _schatten(s, suchen))
    warte(lambda: s.kein_fenster("^ Suchen$"), "Suchdialog geschlossen")
    # The hit is the selection: saved alone ("Ja" to the question). The
    # window's places as they stand now: a window manager moves it below its
    # title bar after it is shown, and the window writes its places anew.
    s.orte_lesen(form)
    s.klick(form, "Speichern")
    dialog = dateiname_eintippen(s, "Speichern", ziel)
    frage = warte(lambda: [i for i in _ids(s, "^Speichern$") if i != dialog] or None, "Frage nach der Auswahl")[0]
    # The question and the save dialog belong to the protocol window, which
    # stays in front of the main window while they ask.
    s.vor(protokoll, frage, "Frage vor dem Protokollfenster")
    s.vor(haupt, protokoll, "Protokollfenster vor dem Hauptfenster bei der Frage")
    s.xdotool("windowfocus", "--sync", frage)
    s.bild("Frage nach der Auswahl")
    s.tasten("Return")
    antworten(s, "Bearbeiten", "Return")
    warte(lambda: os.path.exists(ziel), "gespeicherter Treffer")
    gleich(lies(ziel), b"Hauptsammler\r\n", "gespeicherter Treffer")
    gesamtprotokoll_schließen(s, proc, form)
