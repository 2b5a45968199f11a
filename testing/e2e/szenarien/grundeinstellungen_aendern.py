"""A project default changed on page 1 and saved with Ctrl+S: the file holds it, the other defaults stay, the end asks nothing."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A project default changed on page 1 and saved with Ctrl+S: the file holds it, the other defaults stay, the end asks nothing."""
    pfad = s.projekt()
    vorher = lies(pfad)
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 1)
    s.sichtbar(proc, "Vorgabe_AD_Text")
    s.sichtbar(proc, "DP_Berechnung")
    # The page change hands the focus to the line list a moment later.
    s.fokus_abwarten(proc, "Strang_List")
    # The cover of the sections to come: typed and left with Enter.
    s.klick(proc, "Vorgabe_AD_Text")
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", "0.45")
    s.tasten("Return")
    s.tasten("ctrl+s")
    warte(lambda: os.path.exists(pfad[:-len("Massen")] + "XXX"), "Sicherung .XXX nach Strg+S")
    warte(lambda: abschnitte(lies(pfad)).get(b"Parameter-Haltung", {}).get(b"Abdeckung") == b".45",
          "gespeicherte Abdeckung .45")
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
