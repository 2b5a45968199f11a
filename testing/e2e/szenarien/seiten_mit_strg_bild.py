"""The pages by Ctrl+Page Down and Ctrl+Page Up: from the length field of page 2, a new length typed and not left, Ctrl+Page Down shows page 3 with the keys in the quantity list, as a click on its tab does (Page Down and Page Up move its row at once), and the length is taken; from there page 1 (round from the last page to the first) with the keys in the line list, then page 2 with the keys in the start manhole's name; Ctrl+Page Up goes back round. From the page tabs the keys stay on the tabs. Ctrl+S saves the length typed."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]

# The key, the page it shows, the control that has the keys afterwards.
SCHRITTE = [
    ("ctrl+Next", 3, "DN"),
    ("ctrl+Next", 1, "Strang_List"),
    ("ctrl+Next", 2, "A_Schacht_Text"),
    ("ctrl+Prior", 1, "Strang_List"),
    ("ctrl+Prior", 3, "DN"),
]


def blättern(s, proc, tasten, seite, fokus):
    vorher = proc.stand
    s.tasten(tasten)
    s.log_abwarten(proc, lambda p: p.stand > vorher and p.seite == seite and p.fokus == fokus,
                   "%s: Seite %d, Fokus in %s" % (tasten, seite, fokus))


def szenario(s):
    """The pages by Ctrl+Page Down and Ctrl+Page Up, from a field and from the page tabs."""
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    gleich(proc.seite, 2, "Seite beim Start")
    länge_tippen(s, proc, "47")
    for tasten, seite, fokus in SCHRITTE:
        blättern(s, proc, tasten, seite, fokus)
        if seite == 3:
            listenzeile_nach(s, proc, "Next", lambda vorher, jetzt: jetzt > vorher, "weiter unten")
            listenzeile_nach(s, proc, "Prior", lambda vorher, jetzt: jetzt < vorher, "weiter oben")
    # The page tabs keep the keys.
    blättern(s, proc, "ctrl+Next", 1, "Strang_List")
    blättern(s, proc, "ctrl+Next", 2, "A_Schacht_Text")
    taste(s, proc, ["shift+Tab"], "aktueller_Strang")
    taste(s, proc, ["shift+Tab"], "xp_TabStrip")
    blättern(s, proc, "ctrl+Next", 3, "xp_TabStrip")
    blättern(s, proc, "ctrl+Prior", 2, "xp_TabStrip")
    s.tasten("ctrl+s")
    gespeicherte_länge(s, pfad, "47")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
