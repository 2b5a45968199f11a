"""A new section length typed on page 2 and saved: the file holds it and the results of a batch recalculation."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A new section length typed on page 2 and saved: the file holds it and the results of a batch recalculation."""
    pfad = s.projekt()
    vorher = lies(pfad)
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    länge_eintippen(s, proc, "50")
    s.tasten("ctrl+s")
    warte(lambda: os.path.exists(pfad[:-len("Massen")] + "XXX"), "Sicherung .XXX nach Strg+S")
    warte(lambda: lies(pfad) != vorher, "gespeicherte Datei")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(lies(pfad[:-len("Massen")] + "XXX"), vorher, "Sicherung .XXX")
    gespeichert = abschnitte(lies(pfad))
    haltung = b"Strang_1_Haltung 1"
    gleich(gespeichert[haltung][b"L\xe4nge"], b"50", "gespeicherte Haltungslänge")
    if gespeichert[haltung][b"V_Aushub_Haltung"] == abschnitte(vorher)[haltung][b"V_Aushub_Haltung"]:
        raise Fehlschlag("der Aushub der Haltung wurde nicht neu berechnet")
    batch = abschnitte(batch_gerechnet(s, vorher, haltung, b"L\xe4nge", b"50"))
    for abschnitt, werte in batch.items():
        if abschnitt in (b"Allgemein", b"File"):
            continue
        for k, v in werte.items():
            if gespeichert.get(abschnitt, {}).get(k) != v:
                raise Fehlschlag("[%s] %s: Fenster %r, Batch %r" % (
                    abschnitt.decode("cp1252"), k.decode("cp1252"), gespeichert.get(abschnitt, {}).get(k), v))
