"""Lines of another project imported on page 1 (Insert in the line list, the file dialog, the line-import window by keys) and saved by keys, the focus back in the line list: the file holds the project's lines and then the imported ones, recalculated."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def _fenster_ids(s, titel):
    return s.xdotool("search", "--onlyvisible", "--name", titel).split()


def szenario(s):
    """Lines of another project imported on page 1 (Insert in the line list, the file dialog, the line-import window by keys) and saved by keys, the focus back in the line list: the file holds the project's lines and then the imported ones, recalculated."""
    pfad = s.projekt()
    andere = s.projekt("Andere Baustelle.Massen")  # a second copy of the sample: its three lines
    vorher = abschnitte(lies(pfad))
    fremd = abschnitte(lies(andere))
    n = int(vorher[b"Allgemein"][b"Strang_Anzahl"])
    m = int(fremd[b"Allgemein"][b"Strang_Anzahl"])
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 1)
    # The file dialog " Import": the path typed into its name field.
    dialog = strang_import_öffnen(s, proc, andere)
    # Then the line-import window, also " Import": every line checked;
    # Tab leads from the list to "importieren", Return chooses it.
    auswahl = warte(lambda: [i for i in _fenster_ids(s, "^ Import$") if i != dialog] or None,
                    "Fenster ' Import' mit den Strängen")[0]
    s.xdotool("windowfocus", "--sync", auswahl)
    s.bild("Import-Fenster")
    s.tasten("Tab", "Return")
    warte(lambda: not _fenster_ids(s, "^ Import$"), "Import-Fenster geschlossen")
    # The keyboard is back in the line list, where it was before; then save.
    s.fokus_abwarten(proc, "Strang_List")
    speichern_und_beenden(s, proc, pfad)
    nachher = abschnitte(lies(pfad))
    gleich(int(nachher[b"Allgemein"][b"Strang_Anzahl"]), n + m, "Anzahl der Stränge")
    for i in range(1, m + 1):
        neu = b"Strang_%d" % (n + i)
        gleich(nachher[neu][b"Bezeichnung"], fremd[b"Strang_%d" % i][b"Bezeichnung"], "Name von " + neu.decode())
        gleich(nachher[neu][b"Anzahl_Haltung"], fremd[b"Strang_%d" % i][b"Anzahl_Haltung"],
               "Haltungen von " + neu.decode())
        haltung = nachher[neu + b"_Haltung 1"]
        gleich(haltung[b"L\xe4nge"], fremd[b"Strang_%d_Haltung 1" % i][b"L\xe4nge"], "Länge in " + neu.decode())
        if haltung[b"V_Aushub_Haltung"] in (b"0", b""):
            raise Fehlschlag("die importierte Haltung %s wurde nicht berechnet" % neu.decode())
        # Position numbers are not taken over.
        if haltung.get(b"HA_OZ", b"") != b"":
            raise Fehlschlag("Positionsnummer in %s übernommen" % neu.decode())
    for i in range(1, n + 1):
        gleich(nachher[b"Strang_%d" % i][b"Bezeichnung"], vorher[b"Strang_%d" % i][b"Bezeichnung"],
               "vorhandener Strang %d" % i)
