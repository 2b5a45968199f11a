"""A project a text editor saved in UTF-8 (LF, no byte-order mark) whose first line's name ends in a character Windows-1252 lacks: chosen in the open dialog it opens without a word; Ctrl+S names the character with its place and asks, and "Nein" (the default) leaves the file as it was; one typed into the first section's description is named too, and "Ja" saves the project in Windows-1252: record by record the sample, each of the two characters as "?"."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

OMEGA = "'Ω' (U+03A9) in Strang 1 'Hauptsammler Lindenstraße Ω': Bezeichnung"
KLEINER = ("'≤' (U+2264) in Strang 1 'Hauptsammler Lindenstraße Ω', Haltung 1 von 'SW 101' nach 'SW 102': "
           "Beschreibung")


def gefragt(proc, *stellen):
    """The save's question "Speichern" as shown last names every place."""
    fragen = [text for titel, text in meldungen(proc) if titel == "Speichern" and "Windows-1252" in text]
    if not fragen or not all(stelle in fragen[-1] for stelle in stellen):
        raise Fehlschlag("keine Frage mit %r: %r" % (stellen, meldungen(proc)))
    return len(fragen)


def szenario(s):
    """A project a text editor saved in UTF-8 (LF, no byte-order mark) whose first line's name ends in a character Windows-1252 lacks: chosen in the open dialog it opens without a word; Ctrl+S names the character with its place and asks, and "Nein" (the default) leaves the file as it was; one typed into the first section's description is named too, and "Ja" saves the project in Windows-1252: record by record the sample, each of the two characters as "?"."""
    with open(os.path.join(s.ordner, "Demo", "Demo.Massen"), "rb") as f:
        demo = f.read()
    text = demo.decode("cp1252").replace("Bezeichnung=Hauptsammler Lindenstraße\r\n",
                                         "Bezeichnung=Hauptsammler Lindenstraße Ω\r\n", 1)
    utf8 = text.replace("\r\n", "\n").encode("utf-8")
    pfad = s.projekt("Utf8.Massen", utf8)

    proc = s.starten(s.projekt())
    s.hauptfenster(proc)
    s.klick(proc, "Open_Button")
    dateiname_eingeben(s, "Öffnen", pfad)
    s.fenster("^" + re.escape(pfad) + "$")
    if meldungen(proc):
        raise Fehlschlag("eine Meldung beim Öffnen: %r" % meldungen(proc))

    s.tasten("ctrl+s")
    antworten(s, "Speichern", "Return")  # "Nein"
    gefragt(proc, OMEGA)
    gleich(lies(pfad), utf8, "UTF-8-Datei nach 'Nein'")
    if os.path.exists(pfad[:-len("Massen")] + "XXX"):
        raise Fehlschlag("nach 'Nein' entstand eine Sicherung")

    s.seite_zeigen(proc, 2)
    s.klick(proc, "Beschreibung_Text")
    s.tasten("End")
    s.xdotool("type", "--delay", "40", " ≤")
    s.tasten("Return")
    s.tasten("ctrl+s")
    antworten(s, "Speichern", "shift+Tab", "Return")  # "Ja"
    gefragt(proc, OMEGA, KLEINER)
    warte(lambda: os.path.exists(pfad[:-len("Massen")] + "XXX"), "Sicherung .XXX")
    gleich(lies(pfad[:-len("Massen")] + "XXX"), utf8, "Sicherung")

    erwartet = abschnitte(demo)
    erwartet[b"Strang_1"][b"Bezeichnung"] = b"Hauptsammler Lindenstra\xdfe ?"
    erwartet[b"Strang_1_Haltung 1"][b"Beschreibung"] += b" ?"
    gespeichert = abschnitte(lies(pfad))
    gleich(sorted(gespeichert), sorted(erwartet), "Abschnitte")
    for name, schlüssel in erwartet.items():
        gleich(gespeichert[name], schlüssel, "Abschnitt [%s]" % name.decode("cp1252"))
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
