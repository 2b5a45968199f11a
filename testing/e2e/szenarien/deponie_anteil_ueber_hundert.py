"""A soil-disposal share of 150 on page 1, left by Tab and by a mouse click: the field shows 100.0, the saved file holds 100 and the results of a batch recalculation."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def anteil_tippen(s, proc, feld, text):
    s.klick(proc, feld)
    s.fokus_abwarten(proc, feld)
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", text)


def zurück_abwarten(s, proc, feld, verlassen):
    """Leaves feld as verlassen does and waits until the window reports the focus back in it."""
    vorher = proc.stand
    verlassen()
    s.log_abwarten(proc, lambda p: p.stand > vorher and p.fokus == feld, "Fokus zurück in '%s'" % feld)


def gespeichert_mit(s, pfad, schlüssel, wert):
    warte(lambda: abschnitte(lies(pfad)).get(b"Deponie", {}).get(schlüssel) == wert,
          "gespeichert %s=%s" % (schlüssel.decode(), wert.decode()))


def szenario(s):
    """A soil-disposal share of 150 on page 1, left by Tab and by a mouse click: the field shows 100.0, the saved file holds 100 and the results of a batch recalculation."""
    pfad = s.projekt()
    vorher = lies(pfad)
    gleich(abschnitte(vorher)[b"Deponie"][b"HV_Prozent"], b"80", "Hauptaushub im Beispiel")
    gleich(abschnitte(vorher)[b"Deponie"][b"S_AS_Prozent"], b"75.5", "Schacht-Hauptaushub im Beispiel")
    proc = seite1_zeigen(s, pfad)
    # Tab: the field is set back to its bound and keeps the focus; Tab again moves on.
    anteil_tippen(s, proc, "DP_HV_Prozent", "150")
    zurück_abwarten(s, proc, "DP_HV_Prozent", lambda: s.tasten("Tab"))
    vorher_stand = proc.stand
    s.tasten("Tab")
    s.log_abwarten(proc, lambda p: p.stand > vorher_stand and p.fokus not in ("", "DP_HV_Prozent"),
                   "Fokus weiter nach DP_HV_Prozent")
    s.tasten("ctrl+s")
    warte(lambda: os.path.exists(pfad[:-len("Massen")] + "XXX"), "Sicherung .XXX nach Strg+S")
    gespeichert_mit(s, pfad, b"HV_Prozent", b"100")
    gleich(abschnitte(lies(pfad))[b"Deponie"][b"S_AS_Prozent"], b"75.5", "Schacht-Hauptaushub vor dem Klick")
    # The mouse: a click into another share; the field takes the focus back.
    anteil_tippen(s, proc, "DP_S_AS_Prozent", "150")
    zurück_abwarten(s, proc, "DP_S_AS_Prozent", lambda: s.klick(proc, "DP_BV_Prozent"))
    s.tasten("ctrl+s")
    gespeichert_mit(s, pfad, b"S_AS_Prozent", b"100")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    # Both shares at 100 and the project recalculated as a batch run computes it.
    gespeichert = abschnitte(lies(pfad))
    ausgang = vorher.replace(b"\r\nHV_Prozent=80\r\n", b"\r\nHV_Prozent=100\r\n")
    batch = abschnitte(batch_gerechnet(s, ausgang, b"Deponie", b"S_AS_Prozent", b"100"))
    verschieden = 0
    for abschnitt, werte in batch.items():
        if abschnitt in (b"Allgemein", b"File"):
            continue
        for k, v in werte.items():
            if k == b"V_DP" and abschnitte(vorher)[abschnitt][k] != v:
                verschieden += 1
            if gespeichert.get(abschnitt, {}).get(k) != v:
                raise Fehlschlag("[%s] %s: Fenster %r, Batch %r" % (
                    abschnitt.decode("cp1252"), k.decode("cp1252"), gespeichert.get(abschnitt, {}).get(k), v))
    if not verschieden:
        raise Fehlschlag("keine Deponiemenge wurde neu berechnet")
