"""A position number picked from the D83 tree in the DA11 edit mode: the cell's button opens the picker, F3 takes the chosen number, it lands in that cell and in the saved file, the keyboard back in the list, and the row's switch stays as it was."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# The small screen shows the list without its position-number columns.
BILDSCHIRME = ["1366x768", "1600x1000"]


def szenario(s):
    """A position number picked from the D83 tree in the DA11 edit mode: the cell's button opens the picker, F3 takes the chosen number, it lands in that cell and in the saved file, the keyboard back in the list, and the row's switch stays as it was."""
    pfad = projekt_mit_d83(s)
    vorher = abschnitte(lies(pfad))

    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 3)
    s.sichtbar(proc, "DN", (400, 300))
    s.klick(proc, "DA11-Bearbeitung")
    # The first position-number column shown, beside its quantity, in the first row.
    vorher_stand = proc.stand

    # On a small screen the position-number columns may all lie beyond the
    # list's right edge: they are in the log all the same.
    def oz_spalte(p):
        return [n for n, o in p.orte.items() if n.startswith("DN.") and n.endswith("_OZ")]
    s.log_abwarten(proc, lambda p: p.stand > vorher_stand and oz_spalte(p), "Ordnungszahl-Spalten gezeigt")
    spalte = min(oz_spalte(proc), key=lambda n: proc.orte[n][0])
    schlüssel = spalte[len("DN."):]
    # Into the cell and its editor, emptied, then the editor's button at its right end.
    # The column may stand half outside the list: the cell is reached from
    # its left neighbour by the arrow key, which scrolls it into view (a
    # click leaves the list where it is), and its place is read anew once
    # the editor has the focus.
    links = max((n for n, o in proc.orte.items()
                 if n.startswith("DN.") and n.count(".") == 1 and o[4] and o[0] < proc.orte[spalte][0]),
                key=lambda n: proc.orte[n][0])
    vor_klick = proc.stand
    s.klick(proc, links)
    s.tasten("Right", "F2", "BackSpace")

    def ganz_sichtbar(p):
        gx, _, gb, _, _, _ = p.orte["DN"]
        zx, _, zb, _, zu_sehen, _ = p.orte[spalte]
        return p.stand > vor_klick and zu_sehen and gx <= zx and zx + zb <= gx + gb
    s.log_abwarten(proc, ganz_sichtbar, "Zelle %s ganz in der Liste" % spalte)
    x, y, b, h, _, _ = proc.orte[spalte]
    s.maus_klick(x + b - 15, y + h // 2)
    picker = s.fenster("^ Ordnungszahlen-Auswahl$")
    s.xdotool("windowfocus", "--sync", picker)
    # The area opened: its title 01.02 and that title's position 01.02.003
    # follow at one level. The position is taken, a whole number under the
    # mask 1122PPP (a title alone would be filled up to 01.00.002).
    s.tasten("Home", "Right", "Down", "Down", "F3")
    warte(lambda: s.kein_fenster("^ Ordnungszahlen-Auswahl$"), "Auswahl geschlossen")
    # The keyboard is back in the list.
    s.fokus_abwarten(proc, "DN")
    s.log_abwarten(proc, lambda p: p.orte["Save_Button"][5], "Projekt nach der Auswahl geändert")
    speichern_und_beenden(s, proc, pfad)

    nachher = abschnitte(lies(pfad))
    gesetzt = [k for k, w in nachher.items() if w.get(schlüssel.encode(), b"") == b"01.02.003"]
    if len(gesetzt) != 1:
        werte = sorted({w.get(schlüssel.encode(), b"") for w in nachher.values()} - {b""})
        raise Fehlschlag("%s mit 01.02.003 in %d Abschnitten statt einem (Werte: %r)" % (schlüssel, len(gesetzt), werte))
    abschnitt = gesetzt[0]
    for k, w in vorher[abschnitt].items():
        if k != schlüssel.encode() and nachher[abschnitt].get(k) != w and k.endswith(b"aktiv"):
            raise Fehlschlag("%s in %s: %r statt %r" % (k, abschnitt, nachher[abschnitt].get(k), w))
