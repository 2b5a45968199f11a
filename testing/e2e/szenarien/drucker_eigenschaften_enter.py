"""Printing as GNOME starts the program (125 %, 1366 x 768): a printer's settings confirmed by Enter from the orientation's option buttons, reached by their access keys, where GTK's theme lets option buttons take Enter for themselves: A3 across by the keypad's Enter, then upright by Return, each what the print dialog then shows."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)
from szenarien.drucker_eigenschaften import A3_QUER, druckdialog, eigenschaften

BILDSCHIRME = ["1366x768"]

A3_HOCH = "Papiergröße: 297.0 x 420.0 mm"


def szenario(s):
    """The printer's settings confirmed by Enter from an option button."""
    wie_gnome(s, dpi=120)
    proc, form, drucker = druckdialog(s)
    eigenschaften(s, form, drucker, "A", "3", "alt+q", "KP_Enter")
    gleich((form.texte.get("Paper"), form.texte.get("Ausgabegröße")), ("A3", A3_QUER), "Blatt nach Alt+Q und Enter")
    eigenschaften(s, form, drucker, "alt+h", "Return")
    gleich((form.texte.get("Paper"), form.texte.get("Ausgabegröße")), ("A3", A3_HOCH), "Blatt nach Alt+H und Return")
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^ Druckerausgabe$"), "Druckdialog geschlossen")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
