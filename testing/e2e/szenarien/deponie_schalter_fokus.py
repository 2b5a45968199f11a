"""Each soil-disposal switch on page 1 sends the focus where it belongs: into its share, on to the next share, or it keeps it."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# The sample calculates in part-volume mode with the pipe zone and the frost layer off.
SCHRITTE = [
    ("DP_Berechnung", "DP_Berechnung"),    # off: the focus stays
    ("DP_Berechnung", "DP_SA_Prozent"),    # on again
    ("DP_GA", "DP_GA_Prozent"),            # whole excavation
    ("DP_TM", "DP_SA_Prozent"),            # parts
    ("DP_TM", "DP_GA_Prozent"),            # whole excavation
    ("DP_Berechnung", "DP_Berechnung"),    # off
    ("DP_Berechnung", "DP_GA_Prozent"),    # on: the first share of the parts is disabled
    ("DP_GA", "DP_SA_Prozent"),            # parts
    ("DP_LZ", "DP_LZ_Prozent"),            # the zone on
    ("DP_S_FS", "DP_S_FS_Prozent"),        # the zone on
    ("DP_LZ", "DP_LZ"),                    # the zone off: the focus stays
]


def szenario(s):
    """Each soil-disposal switch on page 1 sends the focus where it belongs: into its share, on to the next share, or it keeps it."""
    pfad = s.projekt()
    proc = seite1_zeigen(s, pfad)
    for schalter, ziel in SCHRITTE:
        s.klick(proc, schalter)
        s.fokus_abwarten(proc, ziel)
        if not proc.orte[ziel][5]:
            raise Fehlschlag("'%s' hat den Fokus, ist aber gesperrt" % ziel)
    s.tasten("ctrl+s")
    warte(lambda: os.path.exists(pfad[:-len("Massen")] + "XXX"), "Sicherung .XXX nach Strg+S")
    warte(lambda: abschnitte(lies(pfad)).get(b"Deponie", {}).get(b"S_FS") == b"1", "gespeichert S_FS=1")
    deponie = abschnitte(lies(pfad))[b"Deponie"]
    for k, v in ((b"Berechnung", b"1"), (b"GA", b"0"), (b"LZ", b"0"), (b"S_FS", b"1")):
        gleich(deponie.get(k), v, "[Deponie] " + k.decode())
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
