"""A line chosen with the mouse in the section page's line chooser: its section is shown and the keys go to the start manhole's name, so what is typed next names that manhole and leaves the line's name alone."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# A point of the opened list (pixels below its top) inside its second row
# whatever the row height the font gives (11 to 20 pixels), and the list's
# least height to show three rows.
ZEILE_ZWEI = 22
ZEILE_UNTEN = 33


def szenario(s):
    """A line chosen with the mouse: the keys go to the start manhole's name."""
    pfad = s.projekt()
    vorher = abschnitte(lies(pfad))
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 2)
    s.fokus_abwarten(proc, "A_Schacht_Text")
    # The chooser's drop button at its right end opens the list as a window of its own.
    x, y, b, h, _, _ = s.sichtbar(proc, "aktueller_Strang", (60, 15))
    fenster = set(s.fenster_von(proc))
    s.klick_bei(proc, "aktueller_Strang", b - 6, h // 2)
    liste = warte(lambda: list(set(s.fenster_von(proc)) - fenster), "Liste der Stränge offen")[0]
    s.bild("Liste der Stränge")
    g = dict(z.split("=", 1) for z in s.xdotool("getwindowgeometry", "--shell", liste).splitlines() if "=" in z)
    lx, ly, lh = int(g["X"]), int(g["Y"]), int(g["HEIGHT"])
    if lh < ZEILE_UNTEN:
        raise Fehlschlag("die Liste der Stränge ist nur %d Pixel hoch" % lh)
    # The second line's entry: rows of 11 to 20 pixels below a frame of one all hold this point in their second.
    s.maus_klick(lx + 20, ly + ZEILE_ZWEI)
    s.log_abwarten(proc, lambda p: p.haltung == (2, 1), "zweiter Strang gezeigt")
    s.fokus_abwarten(proc, "A_Schacht_Text")
    s.xdotool("key", "--delay", "40", "ctrl+a")
    s.xdotool("type", "--delay", "40", "SW 201a")
    s.tasten("Return")
    s.tasten("ctrl+s")
    warte(lambda: abschnitte(lies(pfad)).get(b"Strang_2_Schacht 1", {}).get(b"Schacht_Beschreibung") == b"SW 201a",
          "Name des ersten Schachts im zweiten Strang gespeichert")
    gleich(abschnitte(lies(pfad))[b"Strang_2"][b"Bezeichnung"], vorher[b"Strang_2"][b"Bezeichnung"],
           "Name des zweiten Strangs")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
