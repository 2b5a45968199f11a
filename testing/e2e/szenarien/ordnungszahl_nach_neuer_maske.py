"""A tender whose own mask "11PPPP000" gives one level, in a project of the default mask "1122PPP", at 150 % on the small screen: F4 in the DA11 edit mode opens the picker, whose position cannot be taken there (Enter leaves the picker open); "aus D83" on page 1 takes the tender's mask "11PPPP", and F4 again shows the position in the new mask, which Enter takes: the saved file holds 01.0010 in that cell's key."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]

PICKER = "^ Ordnungszahlen-Auswahl$"


def lv():
    """Area 01 and its position 01.0010, as a tender program writes them under the mask 11PPPP000."""
    return gaeb90_lv(b"11PPPP000", [b"1101       N", b"12Erdarbeiten", b"21010010   NNN", b"25Boden ausheben"])


def szenario(s):
    """F4 under the project's mask, "aus D83", F4 again and Enter."""
    subprocess.run(["xrdb", "-nocpp", "-merge"], input="Xft.dpi: 144\n", text=True, env=s.umgebung,
                   check=True, timeout=WARTEZEIT)
    pfad, _, proc, spalte = ordnungszahl_spalte_rechts(s, projekt_mit_d83(s, lv()))
    gleich(proc.angaben.get("Dichte"), "1.5", "Skalierung")
    picker_mit_f4(s, proc, spalte, "Home", "End")
    s.bild("Position unter 1122PPP")
    # Enter takes nothing the project's mask cannot bill: the picker stays.
    s.tasten("Return")
    s.fenster(PICKER)
    s.tasten("Escape")
    warte(lambda: s.kein_fenster(PICKER), "Auswahl mit Escape geschlossen")
    s.fokus_abwarten(proc, "DN")

    # Page 1 is taller than its area here: the keys bring the mask field, and "aus D83" beside it,
    # into sight.
    s.seite_zeigen(proc, 1)
    tab_bis(s, proc, "DA11_OZ_Maske", "Seite 1")
    s.klick(proc, "DA11_OZ_Maske_get")
    s.log_abwarten(proc, lambda p: p.orte["Save_Button"][5], "Maske aus der D83-Datei übernommen")
    s.seite_zeigen(proc, 3)
    s.fokus_abwarten(proc, "DN")
    picker_mit_f4(s, proc, spalte, "Home", "End")
    s.bild("Position unter 11PPPP")
    s.tasten("Return")
    warte(lambda: s.kein_fenster(PICKER), "Auswahl mit Enter geschlossen")
    s.fokus_abwarten(proc, "DN")
    speichern_und_beenden(s, proc, pfad)

    nachher = abschnitte(lies(pfad))
    gleich(nachher[b"Parameter-DA11"].get(b"DA11_OZ_Maske"), b"11PPPP", "Maske des Projekts")
    gleich(nachher[b"Strang_1_Haltung 1"].get(spalte[len("DN."):].encode()), b"01.0010",
           "Ordnungszahl der Zelle")
