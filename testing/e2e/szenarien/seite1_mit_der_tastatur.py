"""Page 1 by the keyboard alone: from the section page up to the page tabs, Left shows page 1 and the keys stay on the tabs, Tab walks the defaults into the line list and out of it to "neu", Shift+Tab and Ctrl+Tab go back and forth, and "neu" pressed by the keyboard adds a line whose name is typed at once and saved."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]

# Page 1's tab order from the page tabs to the line list: the VOB switch,
# the six section defaults (the bedding angle among them), the lower-bedding
# switch and the seven manhole defaults; the line list comes next.
VOR_DER_LISTE = ["VOB_Berechnung", "Vorgabe_SA_Text", "Vorgabe_SA_Verfüllung_Text", "Vorgabe_AD_Text",
                 "Vorgabe_BW_Text", "Vorgabe_VD_Text", "Vorgabe_AW_Text", "uB_Check", "S_WD_Text", "S_AR_Text",
                 "S_VD_Text", "S_zT_Text", "S_BW_Text", "S_Sauber_Text", "S_Frost_Text"]
NAME = "Sammler Nord"


def szenario(s):
    """Page 1 walked by the keyboard alone."""
    pfad = s.projekt()
    vorher = abschnitte(lies(pfad))
    gleich(Startseite(lies(pfad)), 2, "Startseite der Beispieldatei")
    anzahl = int(vorher[b"Allgemein"][b"Strang_Anzahl"])
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    # Up from the start manhole's name past the line chooser to the page
    # tabs; Left shows page 1; the keys stay on the tabs, also after the
    # page's deferred focus would have come: the next Tab goes to the page's
    # first control, not on from the line list.
    seite_über_die_reiter(s, proc, "Left", 1)
    for name in VOR_DER_LISTE:
        taste(s, proc, ["Tab"], name)
    taste(s, proc, ["Tab"], "Strang_List")
    # The arrow keys move within the list; Tab and Ctrl+Tab leave it for
    # "neu", Shift+Tab and Ctrl+Shift+Tab for the last manhole default.
    s.tasten("Down")
    taste(s, proc, ["Tab"], "Strang_neu")
    taste(s, proc, ["shift+Tab"], "Strang_List")
    taste(s, proc, ["ctrl+Tab"], "Strang_neu")
    taste(s, proc, ["shift+Tab"], "Strang_List")
    taste(s, proc, ["ctrl+shift+Tab"], VOR_DER_LISTE[-1])
    taste(s, proc, ["Tab"], "Strang_List")
    taste(s, proc, ["shift+Tab"], VOR_DER_LISTE[-1])
    taste(s, proc, ["Tab"], "Strang_List")
    taste(s, proc, ["Tab"], "Strang_neu")

    # "neu" by the keyboard: a new last line, its name typed at once.
    s.tasten("space")
    s.log_abwarten(proc, lambda p: p.zeilen.get("Strang_List") == anzahl + 1, "neuer Strang in der Liste")
    s.xdotool("type", "--delay", "40", NAME)
    s.tasten("Return")
    speichern_und_beenden(s, proc, pfad)
    nachher = abschnitte(lies(pfad))
    gleich(nachher[b"Allgemein"][b"Strang_Anzahl"], str(anzahl + 1).encode(), "Anzahl der Stränge")
    gleich(nachher[b"Strang_%d" % (anzahl + 1)][b"Bezeichnung"], NAME.encode("cp1252"), "Name des neuen Strangs")
    for i in range(1, anzahl + 1):
        gleich(nachher[b"Strang_%d" % i][b"Bezeichnung"], vorher[b"Strang_%d" % i][b"Bezeichnung"],
               "Name von Strang %d" % i)
