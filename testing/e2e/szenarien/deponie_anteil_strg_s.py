"""A soil-disposal share of 150 typed on page 1 and saved at once with Ctrl+S, the field never left: the file holds 100 and the field takes the focus back."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A soil-disposal share of 150 typed on page 1 and saved at once with Ctrl+S, the field never left: the file holds 100 and the field takes the focus back."""
    pfad = s.projekt()
    gleich(abschnitte(lies(pfad))[b"Deponie"][b"HV_Prozent"], b"80", "Hauptaushub im Beispiel")
    proc = seite1_zeigen(s, pfad)
    s.klick(proc, "DP_HV_Prozent")
    s.fokus_abwarten(proc, "DP_HV_Prozent")
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", "150")
    s.tasten("ctrl+s")
    warte(lambda: os.path.exists(pfad[:-len("Massen")] + "XXX"), "Sicherung .XXX nach Strg+S")
    warte(lambda: abschnitte(lies(pfad)).get(b"Deponie", {}).get(b"HV_Prozent") == b"100", "gespeichert HV_Prozent=100")
    s.log_abwarten(proc, lambda p: p.fokus == "DP_HV_Prozent", "Fokus in DP_HV_Prozent")
    # Saved with the bound: the end asks nothing.
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
