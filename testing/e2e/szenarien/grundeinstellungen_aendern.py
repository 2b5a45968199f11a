"""A project default changed on page 1 and saved with Ctrl+S: the file holds it, the other defaults stay, the end asks nothing."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A project default changed on page 1 and saved with Ctrl+S: the file holds it, the other defaults stay, the end asks nothing."""
    pfad = s.projekt()
    vorher = lies(pfad)
    proc = seite1_zeigen(s, pfad)
    s.sichtbar(proc, "Vorgabe_AD_Text")
    s.sichtbar(proc, "DP_Berechnung")
    # The cover of the sections to come: typed and left with Enter.
    abdeckung_speichern(s, proc, pfad)
    gespeichert = abschnitte(lies(pfad))
    alt = abschnitte(vorher)
    for abschnitt in (b"Parameter-Haltung", b"Parameter-Schacht", b"Deponie"):
        for k, v in alt.get(abschnitt, {}).items():
            if abschnitt == b"Parameter-Haltung" and k == b"Abdeckung":
                continue
            gleich(gespeichert[abschnitt].get(k), v, "[%s] %s" % (abschnitt.decode(), k.decode("cp1252")))
    gleich(gespeichert[b"Allgemein"].get(b"Strang_Anzahl"), b"3", "Zahl der Stränge")
    # Saved: the end asks no question.
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
