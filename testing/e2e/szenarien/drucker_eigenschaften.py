"""Printing: a printer's settings ("…" in the print dialog of the input sheets, the test queue where a CUPS test server is named in CUPS_SERVER, else "KORVAT PDF") set to A3 across are what the dialog then shows and composes; opened again they show A3 across, and OK without a change keeps the sheet and leaves the stored printer definition as it is."""
import glob

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

A3_QUER = "Papiergröße: 420.0 x 297.0 mm"


def eigenschaften(s, form, drucker, *tasten):
    """Opens the printer's settings with "…", answers them with keys and waits until they have
    closed and the dialog composes nothing."""
    vorher = form.stand
    s.klick(form, "Eigenschaften")
    fenster = s.fenster("^ Druckereigenschaften: %s$" % drucker)
    s.xdotool("windowfocus", "--sync", fenster)
    s.bild("Druckereigenschaften")
    s.tasten(*tasten)
    warte(lambda: s.kein_fenster("^ Druckereigenschaften: "), "Druckereigenschaften geschlossen")
    s.log_abwarten(form, lambda p: p.stand > vorher and p.fokus != "" and ruhig(p), "Druckdialog wieder bereit")


def stand(datei):
    st = os.stat(datei)
    return st.st_ino, st.st_mtime_ns, lies(datei)


def druckdialog(s):
    """The program on the sample, its print dialog of the input sheets open and done composing
    (the test queue where a CUPS test server is named in CUPS_SERVER, else "KORVAT PDF"): the
    process, the dialog's log and its printer's name."""
    server = os.environ.get("CUPS_SERVER", "")
    s.umgebung["CUPS_SERVER"] = server if server and os.path.exists(server) else os.path.join(s.ordner, "kein_cups.sock")
    proc = s.starten(s.projekt())
    s.hauptfenster(proc)
    s.klick(proc, "Ein_Drucken")
    s.fenster("^ Druckerausgabe$")
    form = Fensterlog(proc, "Druck_Dialog")
    s.log_abwarten(form, lambda p: p.orte.get("Eigenschaften", (0, 0, 0, 0, False))[4] and ruhig(p)
                   and p.texte.get("Drucker"), "Druckdialog fertig")
    return proc, form, form.texte["Drucker"]


def szenario(s):
    """Printing: a printer's settings ("…" in the print dialog of the input sheets, the test queue where a CUPS test server is named in CUPS_SERVER, else "KORVAT PDF") set to A3 across are what the dialog then shows and composes; opened again they show A3 across, and OK without a change keeps the sheet and leaves the stored printer definition as it is."""
    proc, form, drucker = druckdialog(s)
    # A3 chosen by its name in the list of sheets, across (Alt+Q), OK (Return).
    eigenschaften(s, form, drucker, "A", "3", "alt+q", "Return")
    gleich((form.texte.get("Paper"), form.texte.get("Ausgabegröße")), ("A3", A3_QUER), "Blatt nach den Eigenschaften")
    definitionen = [d for d in glob.glob(os.path.join(s.ordner, "Users", "*", "DDUVO", "*.DDUVO"))]
    if len(definitionen) != 1:
        raise Fehlschlag("gespeicherte Druckerdefinitionen: %r" % definitionen)
    vorher = stand(definitionen[0])
    # Opened again: OK at once.
    eigenschaften(s, form, drucker, "Return")
    gleich((form.texte.get("Paper"), form.texte.get("Ausgabegröße")), ("A3", A3_QUER), "Blatt nach OK ohne Änderung")
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^ Druckerausgabe$"), "Druckdialog geschlossen")
    gleich(stand(definitionen[0]) == vorher, True, "Druckerdefinition unverändert")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
