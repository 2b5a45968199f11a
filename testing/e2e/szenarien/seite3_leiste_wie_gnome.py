"""Started as GNOME starts it (its larger font: the program's tools keep the page's own) on a screen 1366 pixels wide, page 3 shows its list toolbar on one row: the switch "alle demarkieren", every tool and the grouping list side by side over the list, no second row."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]
WERKZEUGE = ["DN_Sel_All", "DN_Spalten", "Standard_load", "User_load", "User_save", "DA11-Bearbeitung", "Gruppierung"]


def szenario(s):
    """Started as GNOME starts it on a screen 1366 pixels wide, page 3 shows its list toolbar on one row."""
    wie_gnome(s)
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 3)
    s.gemalt_abwarten(proc, "DN", "Seite 3 gezeigt")
    s.bild("Seite 3")
    lx, ly, lb, lh, _, _ = s.sichtbar(proc, "DN_Liste_Leiste")
    if proc.orte.get("DN_Liste_Leiste_2", (0, 0, 0, 0, False, False))[4]:
        raise Fehlschlag("die Werkzeuge der Liste stehen auf zwei Zeilen: %r" % (proc.orte["DN_Liste_Leiste_2"],))
    links = lx
    for name in WERKZEUGE:
        x, y, b, h, _, _ = s.sichtbar(proc, name)
        if not (ly <= y and y + h <= ly + lh and lx <= x and x + b <= lx + lb):
            raise Fehlschlag("'%s' steht nicht in der Zeile der Leiste %r: %r" % (name, (lx, ly, lb, lh),
                                                                               proc.orte[name]))
        if x < links:
            raise Fehlschlag("'%s' steht nicht rechts vom Werkzeug davor: %r" % (name, proc.orte[name]))
        links = x + b
    x, y, _, _, _, _ = s.sichtbar(proc, "DN", (400, 300))
    if y < ly + lh:
        raise Fehlschlag("die Liste beginnt nicht unter der Leiste: %r" % (proc.orte["DN"],))
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
