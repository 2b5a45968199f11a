"""Printing: the print dialog of the input sheets ("KORVAT PDF") walked by Enter: from a click into "Rand unten", into the printer and into each other field, Enter goes on to the next input field, never onto a switch or a button, but from the range of pages to "Drucken" as that field says; with the range closed round to the printer, with the title lines open into them. Closed by Escape, the stored printer definition holds the order of the pages and the margins as they were."""
import glob
import struct

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]

# Each walk starts with a click into its first field; Enter then goes from field to field. "KORVAT
# PDF" makes one copy: its box is closed, and Enter in the quality goes on to the margins. The range
# of pages is open as the dialog opens; Enter there goes to "Drucken", as the field says.
GÄNGE = [
    ["R_unten", "Grenzen", "Drucken"],
    ["Drucker", "Paper", "Bin", "Qualität", "R_links", "R_oben", "R_unten", "Grenzen"],
    ["Port", "Paper"],
    ["R_rechts", "R_unten"],
]
# "Alle Seiten" closes the range of pages: from the last field round to the first.
OHNE_BEREICH = ["R_unten", "Drucker"]
# "Überschriften" opens the title lines; they come after the fields of the left column.
ÜBERSCHRIFTEN = [["Text1", "Text2", "Text3", "Text4", "Text1"], ["R_unten", "Text1"]]


def enter(s, form, von, nach):
    """Return in the field von; fails unless the focus lands in nach."""
    vorher = form.stand
    s.tasten("Return")
    s.log_abwarten(form, lambda p: p.stand > vorher and p.fokus not in ("", von) and ruhig(p),
                   "Fokus aus %s weiter" % von)
    gleich(form.fokus, nach, "Fokus nach Enter in %s" % von)


def klick_in(s, form, feld):
    s.klick(form, feld)
    s.log_abwarten(form, lambda p: p.fokus == feld, "Fokus in %s" % feld)


def gang(s, form, felder):
    """A click into the first field of felder, then Enter through each of them in turn."""
    klick_in(s, form, felder[0])
    for von, nach in zip(felder, felder[1:]):
        enter(s, form, von, nach)


def erste_definition(datei):
    """Order of the pages and the four margins of the file's first printer definition."""
    inhalt = lies(datei)
    satz = inhalt[8:]
    ränder = struct.unpack("<4f", satz[516:532])
    umgekehrt, = struct.unpack("<h", satz[534:536])
    return umgekehrt, ränder


def szenario(s):
    """The print dialog walked by Enter: every field moves on to a field, never onto a switch."""
    proc, _ = pdf_druck_starten(s)
    s.klick(proc, "Ein_Drucken")
    s.fenster("^ Druckerausgabe$")
    form = Fensterlog(proc, "Druck_Dialog")
    s.log_abwarten(form, lambda p: p.orte.get("R_unten", (0, 0, 0, 0, False))[4] and ruhig(p), "Druckdialog fertig")
    # Opening the dialog stores the printer's definition as it found it.
    datei = warte(lambda: (glob.glob(os.path.join(s.ordner, "Users", "*", "DDUVO", "Eingabe.DDUVO")) or [None])[0],
                  "gespeicherte Druckerdefinition Eingabe.DDUVO")
    vorher = erste_definition(datei)
    gleich(vorher[0], 0, "umgekehrte Reihenfolge vor dem Gang")
    gleich(form.orte["Copies"][5], False, "Kopien offen")

    for felder in GÄNGE:
        gang(s, form, felder)
    s.klick(form, "alle_Seiten")
    s.log_abwarten(form, lambda p: not p.orte["Grenzen"][5], "Seitenbereich gesperrt")
    gang(s, form, OHNE_BEREICH)
    s.klick(form, "Überschriften")
    s.log_abwarten(form, lambda p: p.fokus == "Text1", "Fokus in der ersten Überschrift")
    for felder in ÜBERSCHRIFTEN:
        gang(s, form, felder)

    # Escape closes the dialog without printing.
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^ Druckerausgabe$"), "Druckdialog geschlossen")
    gleich(erste_definition(datei), vorher, "umgekehrte Reihenfolge und Ränder der Druckerdefinition")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
