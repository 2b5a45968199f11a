"""The quantity list: a position number with more digits than the OZ mask gives its position, typed as a tender writes it, stays as typed, is marked as wrong and keeps the DA11 export from writing until it is mended; then the DA11 export from the print toolbar writes the sample's quantities into the chosen file; after "Nein" to its closing question the keyboard is back where it was."""
import os

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# On the small screen the position-number column stands beyond the list's right edge.
BILDSCHIRME = ["1600x1000", "1366x768"]

# Under the sample's mask 1122PPP: one digit more than the position's three, and the sample's own
# number of the same quantity (cut to three digits, the wide one would be this one).
ZU_BREIT, RICHTIG = "01.01.1010", "01.01.010"
ABSCHNITT = b"Strang_1_Haltung 1"
# The back colour of a cell whose number is wrong, RGB(255, 216, 216).
HELLROT = (255, 216, 216)


def hellrote_punkte(s, proc, name):
    """How many pixels of the named cell show the light red of a wrong number."""
    x, y, b, h, _, _ = proc.orte[name]
    return sum(1 for r, g, bl in s.pixel(x + 1, y + 1, b - 2, h - 2)
               if abs(r - HELLROT[0]) <= 3 and abs(g - HELLROT[1]) <= 3 and abs(bl - HELLROT[2]) <= 3)


def ordnungszahl_tippen(s, proc, text):
    """text typed into the current position-number cell and taken with Enter; then the cell below
    is made current, so that the cell is drawn in its own colours, not in the current row's."""
    vor_eingabe = proc.stand
    s.xdotool("type", "--delay", "40", text)
    s.log_abwarten(proc, lambda p: p.stand > vor_eingabe and ganz_in_der_liste(p, "DN.HA_OZ"),
                   "Zelle DN.HA_OZ im Editor ganz in der Liste")
    vor_enter = proc.stand
    s.tasten("Return")
    s.log_abwarten(proc, lambda p: p.stand > vor_enter and p.fokus == "DN", "Eingabe %s übernommen" % text)
    s.tasten("Down")


def gespeichert(s, proc, pfad, erwartet):
    """Ctrl+S, done once the file holds erwartet as the first section's HA position number; every
    other section keeps the sample's."""
    s.tasten("ctrl+s")
    warte(lambda: abschnitte(lies(pfad)).get(ABSCHNITT, {}).get(b"HA_OZ") == erwartet.encode(),
          "HA_OZ=%s gespeichert" % erwartet)
    for abschnitt, werte in abschnitte(lies(pfad)).items():
        if abschnitt.startswith(b"Strang_") and b"_Haltung " in abschnitt and abschnitt != ABSCHNITT:
            gleich(werte.get(b"HA_OZ"), RICHTIG.encode(), "[%s] HA_OZ" % abschnitt.decode("cp1252"))


def szenario(s):
    """The quantity list: a position number too wide for the mask stays, is marked and blocks the DA11 export until mended; then the DA11 export writes the file and gives the keyboard back."""
    pfad = s.projekt()
    gleich(abschnitte(lies(pfad))[ABSCHNITT][b"HA_OZ"], RICHTIG.encode(), "HA_OZ der Beispieldatei")
    proc = mengenliste_zeigen(s, pfad)
    ziel = os.path.join(os.path.dirname(pfad), "Abrechnung.D11")
    s.log_abwarten(proc, lambda p: p.fokus, "Fokus auf Seite 3")

    # The DA11 edit mode shows the position numbers beside their quantities; the arrow key from
    # line 1's first section's quantity HA makes its position number current and scrolls the list
    # to show it wholly.
    vor_modus = proc.stand
    s.klick(proc, "DA11-Bearbeitung")
    s.log_abwarten(proc, lambda p: p.stand > vor_modus and "DN.HA_OZ" in p.orte, "Ordnungszahl-Spalte HA_OZ gezeigt")
    s.klick(proc, "DN.HA")
    s.tasten("Right")

    # Typed with a digit more than the mask gives: it stays as typed, and its cell is marked.
    ordnungszahl_tippen(s, proc, ZU_BREIT)
    warte(lambda: hellrote_punkte(s, proc, "DN.HA_OZ") > 20, "Zelle DN.HA_OZ hellrot markiert")
    s.bild("Ordnungszahl mit zu vielen Stellen")
    gespeichert(s, proc, pfad, ZU_BREIT)

    # The DA11 export refuses: no file dialog, no file.
    gesehen = len(meldungen(proc))
    s.klick(proc, "DA11")
    antworten(s, "Ordnungszahlen", "Return")
    neu = meldungen(proc)[gesehen:]
    gleich([t for t, _ in neu], ["Ordnungszahlen"], "Meldungen des DA11-Exports")
    if " Nicht alle Ordnungszahlen sind korrekt!" not in neu[0][1]:
        raise Fehlschlag("die Ablehnung nennt nicht die Ordnungszahlen: %r" % neu[0][1])
    if not s.kein_fenster("^Datenart 11 - Export"):
        raise Fehlschlag("trotz falscher Ordnungszahl wurde der Speichern-Dialog gezeigt")
    if os.path.exists(os.path.join(os.path.dirname(pfad), "Export", "D11")) and os.listdir(
            os.path.join(os.path.dirname(pfad), "Export", "D11")):
        raise Fehlschlag("trotz falscher Ordnungszahl wurde eine DA11-Datei geschrieben")

    # Mended, the mark goes and the export writes.
    s.tasten("Up")
    ordnungszahl_tippen(s, proc, RICHTIG)
    warte(lambda: hellrote_punkte(s, proc, "DN.HA_OZ") == 0, "Markierung von DN.HA_OZ weg")
    gespeichert(s, proc, pfad, RICHTIG)
    vorher = proc.fokus
    s.klick(proc, "DA11")
    dateiname_eingeben(s, "Datenart 11 - Export (REB-VB 23.003 - Ausgabe 2009)", ziel)
    # The success question: "Nein" leaves the file unopened.
    antworten(s, "Datenart 11 - Export", "Tab", "Return")
    if not os.path.exists(ziel):
        raise Fehlschlag("die DA11-Datei wurde nicht geschrieben")
    with open(ziel, "rb") as f:
        inhalt = f.read()
    zeilen = inhalt.split(b"\r\n")
    if not zeilen[0].startswith(b"00") or zeilen[-2] != b"99":
        raise Fehlschlag("die DA11-Datei hat nicht Kopf und Ende: %r ... %r" % (zeilen[0], zeilen[-2:]))
    mengen = [z for z in zeilen if z.startswith(b"11") and b" 91" in z[20:32]]
    if len(mengen) < 12:
        raise Fehlschlag("zu wenige Mengenzeilen: %d" % len(mengen))
    # The keyboard is back where it was before the export.
    s.fokus_abwarten(proc, vorher)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
