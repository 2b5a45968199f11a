"""A manhole inserted after the end manhole of the first section, given a length and a name, and saved: the file holds the longer line."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A manhole inserted after the end manhole of the first section, given a length and a name, and saved: the file holds the longer line."""
    pfad = s.projekt()
    vorher = abschnitte(lies(pfad))
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 2)
    # The new section is shown with the focus in its length; Enter leads on
    # to the new manhole's name, which Enter leaves towards its cover level.
    s.klick(proc, "E_neu_nach")
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", "12.5")
    s.tasten("Return")
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", "SW 150")
    s.tasten("Return")
    # Its cover level, then on by Enter over ground level and road build-up
    # to its invert level: only with both is the new section dug.
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", "112.0")
    s.tasten("Return", "Return", "Return")
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", "108.9")
    s.tasten("Return")
    speichern_und_beenden(s, proc, pfad)
    nachher = abschnitte(lies(pfad))
    strang = nachher[b"Strang_1"]
    gleich(int(strang[b"Anzahl_Haltung"]), int(vorher[b"Strang_1"][b"Anzahl_Haltung"]) + 1, "Anzahl der Haltungen")
    gleich(nachher[b"Strang_1_Schacht 3"][b"Schacht_Beschreibung"], b"SW 150", "Name des neuen Schachts")
    gleich(nachher[b"Strang_1_Schacht 4"][b"Schacht_Beschreibung"],
           vorher[b"Strang_1_Schacht 3"][b"Schacht_Beschreibung"], "der alte dritte Schacht, eins weiter")
    gleich(nachher[b"Strang_1_Haltung 2"][b"L\xe4nge"], b"12.5", "Länge der neuen Haltung")
    gleich(nachher[b"Strang_1_Haltung 3"][b"L\xe4nge"], vorher[b"Strang_1_Haltung 2"][b"L\xe4nge"],
           "die alte zweite Haltung, eins weiter")
    gleich(float(nachher[b"Strang_1_Schacht 3"][b"Sohlh\xf6he_an"]), 108.9, "Sohlhöhe des neuen Schachts")
    if nachher[b"Strang_1_Haltung 2"][b"V_Aushub_Haltung"] in (b"0", b""):
        raise Fehlschlag("die neue Haltung wurde nicht berechnet")
