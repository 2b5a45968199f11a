"""On a screen of 1366 × 768 at 125 % (started as GNOME starts it, light), by the keys alone: Enter from the section's last fields leads to the end manhole's name beyond the page area's right edge, the page scrolls to it and the name typed there is seen; Tab leads on to "löschen" below the start manhole, far below the page area, the page scrolls to it, Space and the question's "Ja" delete the start manhole with the section, and the saved file begins the line with the new name."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]


def szenario(s):
    """Enter to the end manhole's name, typed and seen; Tab to "löschen", pressed by Space; saved."""
    wie_gnome(s, dpi=120)
    pfad = s.projekt()
    vorher = abschnitte(lies(pfad))
    # The sample's first line: six manholes, five sections, the first shown.
    gleich(vorher[b"Strang_1"][b"Anzahl_Haltung"], b"5", "Haltungen im Beispiel")
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.fokus_abwarten(proc, "A_Schacht_Text")
    # The page area ends left of the end manhole's fields until the page scrolls.
    if proc.orte["E_Schacht_Text"][0] + proc.orte["E_Schacht_Text"][2] <= proc.orte["VScroll"][0]:
        raise Fehlschlag("der Name des End-Schachts steht schon ohne Rollen in der Seite: %r" % (
            proc.orte["E_Schacht_Text"],))
    # Enter from the section's shoring thickness leads over the trench width below to the end
    # manhole's name, each field shown as the keys reach it.
    s.klick(proc, "Verbaudicke_Text")
    s.fokus_abwarten(proc, "Verbaudicke_Text")
    tab_bis(s, proc, "E_Schacht_Text", "Enter zum End-Schacht", schritte=5, taste="Return")
    fx, fy, fb, fh = proc.orte["E_Schacht_Text"][:4]
    s.tasten("End", "shift+Home")
    davor = s.pixel(fx, fy, fb, fh)
    s.xdotool("type", "--delay", "40", "SW 777")
    warte(lambda: s.pixel(fx, fy, fb, fh) != davor, "der getippte Name im Feld des End-Schachts zu sehen")
    s.bild("Name getippt")
    s.tasten("Return")
    # "löschen" below the start manhole, reached by Tab.
    tab_bis(s, proc, "A_Löschen", "Tab zu 'löschen'")
    s.bild("löschen erreicht")
    s.tasten("space")
    antworten(s, "Löschen", "alt+j")
    speichern_und_beenden(s, proc, pfad)
    nachher = abschnitte(lies(pfad))
    # The start manhole SW 101 and the first section are gone: the line begins with the
    # renamed manhole, followed by SW 103.
    gleich(nachher[b"Strang_1"][b"Anzahl_Haltung"], b"4", "Haltungen nach dem Löschen")
    gleich(nachher[b"Strang_1_Schacht 1"][b"Schacht_Beschreibung"], b"SW 777", "erster Schacht")
    gleich(nachher[b"Strang_1_Schacht 2"][b"Schacht_Beschreibung"], b"SW 103", "zweiter Schacht")
