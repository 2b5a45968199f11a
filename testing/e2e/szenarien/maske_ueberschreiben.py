"""The position-number mask typed over on page 1 by the keys alone: Tab to "Maske der Ordnungszahl" (holding the sample's "1122PPP"), Ctrl+A, typing "1PPP" and Tab give "1PPP", which Ctrl+S saves."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """Ctrl+A in the mask field, "1PPP" typed over it, Tab, Ctrl+S."""
    pfad = s.projekt()
    gleich(abschnitte(lies(pfad))[b"Parameter-DA11"].get(b"DA11_OZ_Maske"), b"1122PPP", "Maske der Beispieldatei")
    proc = seite1_zeigen(s, pfad)
    tab_bis(s, proc, "DA11_OZ_Maske", "Seite 1")
    s.tasten("ctrl+a")
    # "1" at the selection's start is allowed (two "1" so far) and takes its place; each "P" follows.
    s.xdotool("type", "--delay", "40", "1PPP")
    s.tasten("Tab")
    # Three "P": the mask is taken as typed, without the warning.
    s.log_abwarten(proc, lambda p: p.orte["Save_Button"][5], "Maske übernommen")
    gleich(meldungen(proc), [], "Meldungen")
    speichern_und_beenden(s, proc, pfad)
    gleich(abschnitte(lies(pfad))[b"Parameter-DA11"].get(b"DA11_OZ_Maske"), b"1PPP", "gespeicherte Maske")
