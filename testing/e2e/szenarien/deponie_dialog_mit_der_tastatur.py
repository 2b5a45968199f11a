"""The section's soil-disposal dialog by the keyboard alone: it opens with the focus in its first share, Tab leads to the next share, Shift+Tab from the first share goes round to the last switch (the frost layer of the manhole area), Space turns it on and puts the focus into its share, Tab leads from there to "Speichern" and Space saves; the project file holds the three shares typed and the switch turned on, the other switches as the project's defaults gave them."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]
TITEL = "Bodendeponie Haltung"


def anteil_tippen(s, text):
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", text)


def szenario(s):
    """The section's soil-disposal dialog walked by the keyboard."""
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.fokus_abwarten(proc, "A_Schacht_Text")
    abschnitt = ("Strang_%d_Haltung %d" % proc.haltung).encode()
    vorher = abschnitte(lies(pfad))
    gleich(vorher[abschnitt][b"DP_Check"], b"0", "eigene Deponie im Beispiel")
    # The dialog of a section without its own shows the project's.
    projekt = vorher[b"Deponie"]
    gleich((projekt[b"GA"], projekt[b"S_FS"]), (b"0", b"0"), "Teilmassen, Frostschutz Schacht aus im Beispiel")

    s.klick(proc, "DP_H_Check")
    dialog = s.fenster("^%s$" % TITEL)
    s.xdotool("windowfocus", "--sync", dialog)
    s.bild("Dialog offen")
    # The first share has the focus; Tab leads to the second.
    anteil_tippen(s, "55")
    s.tasten("Tab")
    anteil_tippen(s, "66")
    # Back past the first share round to the last switch: Space turns it on
    # and the focus goes into its share, the last one; Tab leads on to "Speichern".
    s.tasten("shift+Tab", "shift+Tab", "space")
    anteil_tippen(s, "44")
    s.tasten("Tab", "space")
    warte(lambda: s.kein_fenster("^%s$" % TITEL), "Dialog '%s' geschlossen" % TITEL)

    # The main window has the keys again, on "bearbeiten": saved and ended.
    s.fokus_abwarten(proc, "DP_H_Button")
    speichern_und_beenden(s, proc, pfad)
    gespeichert = abschnitte(lies(pfad))[abschnitt]
    erwartet = {b"DP_Check": b"1", b"DP_SA_Prozent": b"55", b"DP_HV_Prozent": b"66", b"DP_S_FS": b"1",
                b"DP_S_FS_Prozent": b"44"}
    for schalter in (b"GA", b"SA", b"HV", b"LZ", b"BV", b"S_SA", b"S_AS", b"S_SS"):
        erwartet[b"DP_" + schalter] = projekt[schalter]
    for schlüssel, wert in erwartet.items():
        gleich(gespeichert.get(schlüssel), wert, "[%s] %s" % (abschnitt.decode(), schlüssel.decode()))
