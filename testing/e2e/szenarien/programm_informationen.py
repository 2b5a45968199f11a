"""Hilfe > Programm-Informationen... opens the about window over the main window; "Schließen" closes it, and so does Escape; the program goes on and ends with 0, the project untouched."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

TITEL = "^ Informationen über KORVAT 1610"


def szenario(s):
    """Hilfe > Programm-Informationen... opens the about window over the main window; "Schließen" closes it, and so does Escape; the program goes on and ends with 0, the project untouched."""
    pfad = s.projekt()
    vorher = lies(pfad)
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    # The last entry of the menu Hilfe is the about window.
    menü_öffnen(s, proc, "alt+h", "Menü Hilfe")
    s.tasten("Up", "Return")
    info = s.fenster(TITEL)
    if info not in s.fenster_von(proc):
        raise Fehlschlag("das Fenster 'Informationen' gehört nicht zum Programm")
    # Shown with its size and in front: the main window waits behind it.
    geometrie = dict(z.split("=", 1) for z in s.xdotool("getwindowgeometry", "--shell", info).splitlines() if "=" in z)
    breite, höhe = int(geometrie["WIDTH"]), int(geometrie["HEIGHT"])
    if breite < 300 or höhe < 200:
        raise Fehlschlag("das Fenster 'Informationen' ist nur %dx%d groß" % (breite, höhe))
    s.bild("Informationen")
    # "Schließen" is first in the tab order and has the focus.
    s.xdotool("windowfocus", "--sync", info)
    s.tasten("space")
    warte(lambda: s.kein_fenster(TITEL), "Fenster 'Informationen' geschlossen")
    # Opened again, Escape presses "Schließen".
    menü_öffnen(s, proc, "alt+h", "Menü Hilfe")
    s.tasten("Up", "Return")
    info = s.fenster(TITEL)
    s.xdotool("windowfocus", "--sync", info)
    s.tasten("Escape")
    warte(lambda: s.kein_fenster(TITEL), "Fenster 'Informationen' mit Escape geschlossen")
    # The main window takes keys again: its menu ends the program.
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    if os.path.exists(pfad[:-len("Massen")] + "XXX"):
        raise Fehlschlag("ohne Änderung entstand eine Sicherung .XXX")
    gleich(abschnitte(lies(pfad)).get(b"Allgemein", {}).get(b"Strang_Anzahl"),
           abschnitte(vorher)[b"Allgemein"][b"Strang_Anzahl"], "Zahl der Stränge")
