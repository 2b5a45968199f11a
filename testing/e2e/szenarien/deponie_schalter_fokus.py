"""Each soil-disposal switch on page 1 sends the focus where it belongs: into its share, on to the next share, or it keeps it. On page 2 the section's own switch "abweichend" opens its dialog; closed by "Abbruch" or "Speichern", the focus is on "bearbeiten", where Space opens the dialog again and leaves the switch on."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

TITEL = "Bodendeponie Haltung"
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
    """Each soil-disposal switch on page 1 sends the focus where it belongs: into its share, on to the next share, or it keeps it. On page 2 the section's own switch "abweichend" opens its dialog; closed by "Abbruch" or "Speichern", the focus is on "bearbeiten", where Space opens the dialog again and leaves the switch on."""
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

    s.seite_zeigen(proc, 2)
    # The page change hands the focus to the start manhole a moment later.
    s.fokus_abwarten(proc, "A_Schacht_Text")
    abschnitt = ("Strang_%d_Haltung %d" % proc.haltung).encode()
    gleich(abschnitte(lies(pfad))[abschnitt].get(b"DP_Check"), b"0", "eigene Deponie im Beispiel")
    for knopf in ("Cancel", "OK"):
        s.klick(proc, "DP_H_Check")
        dialog_schließen(s, proc, knopf)
        s.fokus_abwarten(proc, "DP_H_Button")
        # Space presses "bearbeiten": the dialog opens again, the switch stays on.
        s.tasten("space")
        dialog_schließen(s, proc, "Cancel")
        s.fokus_abwarten(proc, "DP_H_Button")
        if knopf == "Cancel":
            # Off again: the button is disabled, the focus stays on the switch.
            s.klick(proc, "DP_H_Check")
            s.log_abwarten(proc, lambda p: p.fokus == "DP_H_Check" and not p.orte["DP_H_Button"][5],
                           "Schalter aus, \"bearbeiten\" gesperrt")
    s.tasten("ctrl+s")
    warte(lambda: abschnitte(lies(pfad))[abschnitt].get(b"DP_Check") == b"1", "gespeichert DP_Check=1")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")


def dialog_schließen(s, proc, knopf):
    """The section's soil-disposal dialog, once open, closed by a click on knopf ("OK" is "Speichern",
    "Cancel" "Abbruch")."""
    log = proc.geometrie_log + ".DP_H_Form"
    s.fenster("^%s$" % TITEL)
    form = Fensterlog(proc, "DP_H_Form")
    s.log_abwarten(form, lambda p: p.orte.get(knopf, (0, 0, 0, 0, False))[4] and p.fokus, "Dialog bereit")
    s.klick(form, knopf)
    warte(lambda: s.kein_fenster("^%s$" % TITEL), "Dialog '%s' geschlossen" % TITEL)
    # The next dialog writes its own log.
    os.remove(log)
