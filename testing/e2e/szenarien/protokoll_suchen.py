"""The total protocol from the print toolbar: a term searched with the search dialog (F3) and the hit saved through the window's "als Text speichern": the file holds the occurrence as the protocol writes it."""
import os

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


class _Fenster:
    """A window of the program that writes where its controls are, as the main window does."""

    def __init__(self, log):
        self.geometrie_log = log

    def poll(self):
        return None


def _ids(s, titel):
    return s.xdotool("search", "--onlyvisible", "--name", titel).split()


def szenario(s):
    """The total protocol from the print toolbar: a term searched with the search dialog (F3) and the hit saved through the window's "als Text speichern": the file holds the occurrence as the protocol writes it."""
    pfad = s.projekt()
    ziel = os.path.join(os.path.dirname(pfad), "Treffer.txt")
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 1)
    s.klick(proc, "Print_button")
    protokoll = s.fenster("^Berechnungen$")
    form = _Fenster(proc.geometrie_log + ".Berechnung_Form")
    warte(lambda: os.path.exists(form.geometrie_log), "Orte des Protokollfensters")
    s.orte_lesen(form)
    # F3 before any term opens the search dialog; the term in small letters.
    s.xdotool("windowfocus", "--sync", protokoll)
    s.tasten("F3")
    suchen = s.fenster("^ Suchen$")
    s.xdotool("windowfocus", "--sync", suchen)
    s.xdotool("type", "--delay", "20", "hauptsammler")
    # Return in the field moves on to "Suchen", a second Return searches.
    s.tasten("Return", "Return")
    warte(lambda: s.kein_fenster("^ Suchen$"), "Suchdialog geschlossen")
    # The hit is the selection: saved alone ("Ja" to the question). The
    # window's places as they stand now: a window manager moves it below its
    # title bar after it is shown, and the window writes its places anew.
    s.orte_lesen(form)
    s.klick(form, "Speichern")
    dialog = s.fenster("^Speichern$")
    s.xdotool("windowfocus", "--sync", dialog)
    s.tasten("ctrl+a")
    s.xdotool("type", "--delay", "20", ziel)
    s.tasten("Return")
    frage = warte(lambda: [i for i in _ids(s, "^Speichern$") if i != dialog] or None, "Frage nach der Auswahl")[0]
    s.xdotool("windowfocus", "--sync", frage)
    s.bild("Frage nach der Auswahl")
    s.tasten("Return")
    antworten(s, "Bearbeiten", "Return")
    warte(lambda: os.path.exists(ziel), "gespeicherter Treffer")
    gleich(lies(ziel), b"Hauptsammler\r\n", "gespeicherter Treffer")
    s.orte_lesen(form)
    s.klick(form, "Cancel")
    warte(lambda: s.kein_fenster("^Berechnungen$"), "Protokollfenster geschlossen")
    s.seite_zeigen(proc, 1)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
