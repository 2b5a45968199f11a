"""The first click on a page's check box after a message box does what the box is for: "vorgeben" of the start manhole, clicked right after the message about a manhole name already in use, ticks the box and opens the manhole dimensions dialog; saved there, the dimensions button is free and the project changed."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# Without a window manager the message box hands the focus back otherwise.
AUCH_OHNE_FENSTERMANAGER = True


def szenario(s):
    """The first click on a page's check box after a message box does what the box is for: "vorgeben" of the start manhole, clicked right after the message about a manhole name already in use, ticks the box and opens the manhole dimensions dialog; saved there, the dimensions button is free and the project changed."""
    pfad = s.projekt()
    vorher = lies(pfad)
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 2)
    gleich(proc.orte["A_Abmessungen"][5], False, "Abmessungen vor dem Haken frei")
    gleich(proc.orte["Save_Button"][5], False, "Speichern vor dem Haken frei")
    # The end manhole named like the start manhole: the page refuses the name.
    s.klick(proc, "E_Schacht_Text")
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", "SW 101")
    s.tasten("Tab")
    antworten(s, "Schachtbezeichnung", "Return")
    vorher_fenster = set(s.fenster_von(proc))
    s.klick(proc, "A_Check")
    dialog = warte(lambda: list(set(s.fenster_von(proc)) - vorher_fenster),
                   "Abmessungsdialog nach dem ersten Klick auf 'vorgeben'")[0]
    s.bild("Abmessungsdialog")
    # "Speichern" stands at the dialog's lower right (its design places it there).
    geometrie = dict(z.split("=", 1) for z in s.xdotool("getwindowgeometry", "--shell", dialog).split())
    x, y = int(geometrie["X"]), int(geometrie["Y"])
    b, h = int(geometrie["WIDTH"]), int(geometrie["HEIGHT"])
    s.maus_klick(x + b * 74 // 100, y + h * 89 // 100)
    s.log_abwarten(proc, lambda p: p.orte["A_Abmessungen"][5] and p.orte["Save_Button"][5],
                   "Abmessungen frei und Projekt geändert nach 'Speichern' im Abmessungsdialog")
    s.tasten("ctrl+s")
    warte(lambda: lies(pfad) != vorher, "gespeicherte Datei")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    schacht = abschnitte(lies(pfad))[b"Strang_1_Schacht 1"]
    gleich(schacht.get(b"Abmessungen_Check"), b"1", "Haken 'vorgeben' gespeichert")
