"""Page 3 by the keyboard alone: from the section page up to the page tabs, Right shows page 3, Tab reaches the list toolbar on its first tool, End and Space switch the DA11 edit mode on, Tab goes on to the grouping list, where Down opens it and "DN+RM" is chosen; Tab leads on through the list to the print toolbar, Shift+Tab back to the list toolbar on the tool last used, where Return switches the edit mode off again; the project keeps the grouping."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]

# The print toolbar's tools, from the top (its headings take no keys).
DRUCKWERKZEUGE = ["Ein_Drucken", "Ein_Gesamt_Drucken", "H_Drucken", "Print_button", "Haltung_Liste_Druck",
                  "Show_Haltung", "Show_Schichten", "Rohrtypen", "Lageplan", "DA11"]


def oz_spalten(p):
    return [n for n in listenspalten(p) if n.endswith("_OZ")]


def szenario(s):
    """Page 3's toolbar and grouping list by the keyboard alone."""
    pfad = s.projekt()
    gleich(abschnitte(lies(pfad))[b"Allgemein"].get(b"Current_Gruppierung"), b"0", "Gruppierung der Beispieldatei")
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    seite_über_die_reiter(s, proc, "Right", 3)
    if oz_spalten(proc):
        raise Fehlschlag("Ordnungszahl-Spalten schon vor der DA11-Bearbeitung: %r" % oz_spalten(proc))

    # The switch button, then the toolbar as one stop on its first tool;
    # End goes to its last, the DA11 edit mode, which Space switches on.
    taste(s, proc, ["Tab"], "DN_Sel_All")
    taste(s, proc, ["Tab"], "DN_Spalten")
    taste(s, proc, ["End"], "DA11-Bearbeitung")
    s.tasten("space")
    taste(s, proc, ["Tab"], "Gruppierung")
    if not oz_spalten(proc):
        raise Fehlschlag("keine Ordnungszahl-Spalten nach der Leertaste auf DA11-Bearbeitung")

    # The grouping list: Down opens it on "Keine", Down to "DN+RM", Return.
    fenster = len(s.fenster_von(proc))
    s.tasten("Down")
    warte(lambda: len(s.fenster_von(proc)) > fenster, "Auswahlliste der Gruppierung offen")
    s.tasten(*(["Down"] * GRUPPIERUNGEN.index("DN+RM")))
    s.tasten("Return")
    warte(lambda: len(s.fenster_von(proc)) == fenster, "Auswahlliste der Gruppierung geschlossen")
    s.fokus_abwarten(proc, "Gruppierung")

    # On through the list to the print toolbar, its last tool by End; back
    # by Shift+Tab to the list toolbar on the tool last used.
    taste(s, proc, ["Tab"], "DN")
    s.tasten("Tab")
    s.log_abwarten(proc, lambda p: p.fokus in DRUCKWERKZEUGE, "Fokus auf der Druckleiste")
    taste(s, proc, ["End"], "DA11")
    taste(s, proc, ["shift+Tab"], "DN")
    taste(s, proc, ["shift+Tab"], "Gruppierung")
    taste(s, proc, ["shift+Tab"], "DA11-Bearbeitung")
    s.tasten("Return")
    taste(s, proc, ["Tab"], "Gruppierung")
    if oz_spalten(proc):
        raise Fehlschlag("Ordnungszahl-Spalten nach Return auf DA11-Bearbeitung: %r" % oz_spalten(proc))

    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    nachher = abschnitte(lies(pfad))[b"Allgemein"]
    gleich(nachher.get(b"Current_Gruppierung"), b"5", "gespeicherte Gruppierung (DN+RM)")
    gleich(nachher.get(b"Current_Tab"), b"3", "gespeicherte Seite")
