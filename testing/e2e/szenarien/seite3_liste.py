"""Page 3 shows the quantity list: the grid DN fills the page, also after going back and forth."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """Page 3 shows the quantity list: the grid DN fills the page, also after going back and forth."""
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    for seite in (3, 1, 3, 2, 3):
        orte = s.seite_zeigen(proc, seite)
        if seite != 3:
            continue
        seite_x, seite_y, seite_b, seite_h, _, _ = s.sichtbar(proc, "Tab_Pic3", (400, 300))
        x, y, b, h, _, _ = s.sichtbar(proc, "DN", (400, 300))
        if x < seite_x or y < seite_y or x + b > seite_x + seite_b or y + h > seite_y + seite_h:
            raise Fehlschlag("DN steht nicht auf der Seite: %r in %r" % (orte["DN"], orte["Tab_Pic3"]))
        # The grid covers the page below the list toolbar (3 pixels of margin right and below).
        if b < seite_b - 10 or y + h < seite_y + seite_h - 10 or h < seite_h - 60:
            raise Fehlschlag("DN füllt die Seite nicht: %dx%d auf %dx%d" % (b, h, seite_b, seite_h))
        for seite_aus in ("Tab_Pic1", "Tab_Pic2"):
            if orte[seite_aus][4]:
                raise Fehlschlag("%s ist mit Seite 3 zu sehen" % seite_aus)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
