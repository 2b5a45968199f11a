"""A section length typed and saved at once, the field never left: by Ctrl+S the file holds it; a second one saved by the toolbar's "Speichern unter" goes into the copy, the field left afterwards changes nothing, and the end asks nothing."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A section length typed and saved at once, the field never left: by Ctrl+S the file holds it; a second one saved by the toolbar's "Speichern unter" goes into the copy, the field left afterwards changes nothing, and the end asks nothing."""
    pfad = s.projekt()
    kopie = os.path.join(os.path.dirname(pfad), "Kopie.Massen")
    vorher = lies(pfad)
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    länge_tippen(s, proc, "47")
    s.tasten("ctrl+s")
    gespeicherte_länge(s, pfad, "47")
    gleich(lies(pfad[:-len("Massen")] + "XXX"), vorher, "Sicherung .XXX")
    # The save dialog gives the keys back to the length, which is then left.
    länge_tippen(s, proc, "48")
    s.klick(proc, "Save_as_Button")
    dateiname_eingeben(s, "Speichern unter", kopie)
    s.fenster("^%s$" % re.escape(kopie))
    s.fokus_abwarten(proc, "Länge_Text")
    s.tasten("Tab")
    s.log_abwarten(proc, lambda p: p.fokus and p.fokus != "Länge_Text", "Fokus nach der Haltungslänge")
    # Saved: the end asks no question (a question would keep the program running).
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(abschnitte(lies(kopie))[b"Strang_1_Haltung 1"][b"L\xe4nge"], b"48", "Haltungslänge der Kopie")
    gleich(abschnitte(lies(pfad))[b"Strang_1_Haltung 1"][b"L\xe4nge"], b"47", "Haltungslänge des Projekts")
