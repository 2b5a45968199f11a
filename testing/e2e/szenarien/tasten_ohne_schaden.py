"""On a screen of 1366 × 768 at 125 % (started as GNOME starts it, light), by the keys alone, no key lands where one press does harm: the sample left on the list's page opens with the keys in the list, and an Enter at once changes no mark; Ctrl+Page Up shows the section page, Tab leads to ">|" (each stop shown wholly), and three Spaces go to the last section and back through two, the keys left on "<" once ">|" turned itself off, never on "löschen" below: nothing is asked, nothing deleted, and the program ends without a question, every section marked as before."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]


def markierungen(inhalt):
    """Each section's mark, by its section name in the file."""
    return {name: werte.get(b"aktiv") for name, werte in abschnitte(inhalt).items() if b"_Haltung " in name}


def szenario(s):
    """Enter at the start on page 3; ">|" and Space three times on page 2."""
    wie_gnome(s, dpi=120)
    pfad = s.projekt()
    inhalt = lies(pfad)
    gleich(abschnitte(inhalt)[b"Strang_1"][b"Anzahl_Haltung"], b"5", "Haltungen im Beispiel")
    # Left on the list's page (its list layout stays beside it).
    with open(pfad, "wb") as f:
        f.write(re.sub(rb"\r\nCurrent_Tab=\d+\r\n", b"\r\nCurrent_Tab=3\r\n", inhalt, count=1))
    gleich(Startseite(lies(pfad)), 3, "Seite der Datei")
    vorher = markierungen(lies(pfad))
    if not vorher or all(m == b"0" for m in vorher.values()):
        raise Fehlschlag("keine markierte Haltung im Beispiel: %r" % vorher)

    # The window takes keys once it names the control they go to: the list.
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    gleich((proc.seite, proc.fokus), (3, "DN"), "Seite und Fokus beim Start")
    vorher_stand = proc.stand
    s.tasten("Return")
    s.log_abwarten(proc, lambda p: p.stand > vorher_stand or p.fokus == "DN", "die Liste nach Enter")
    gleich(proc.fokus, "DN", "Fokus nach Enter")

    # The section page, the keys on the start manhole's name; Tab on to ">|".
    vorher_stand = proc.stand
    s.tasten("ctrl+Prior")
    s.log_abwarten(proc, lambda p: p.stand > vorher_stand and p.seite == 2 and p.fokus == "A_Schacht_Text",
                   "Seite 2, Fokus im Namen des Anfangsschachts")
    gleich(proc.haltung, (1, 1), "Haltung beim Start")
    tab_bis(s, proc, "Ende_Button", "Tab zu '>|'")
    for haltung, fokus in ((5, "Zurück_Button"), (4, "Zurück_Button"), (3, "Zurück_Button")):
        vorher_stand = proc.stand
        s.tasten("space")
        s.log_abwarten(proc, lambda p: p.stand > vorher_stand and p.haltung == (1, haltung) and p.fokus == fokus,
                       "Haltung %d, Fokus auf %s" % (haltung, fokus))
        ganz_gezeigt(proc, "nach der Leertaste")
        if not s.kein_fenster("Löschen"):
            raise Fehlschlag("die Leertaste fragt nach dem Löschen")
    s.bild("dritte Leertaste")

    # Nothing changed: the end asks nothing, and the file keeps every mark and section.
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    nachher = lies(pfad)
    gleich(abschnitte(nachher)[b"Strang_1"][b"Anzahl_Haltung"], b"5", "Haltungen nach den Tasten")
    gleich(markierungen(nachher), vorher, "Markierungen")
