"""Page 3: the quantity list exported through its context menu " als CSV-Datei exportieren..." on a desktop that has no application for a CSV file: the desktop's opener ends with "no method available" (3) and the program tells so in its message "API-Fehler", naming the export's full path, so that the file can still be found; an opener that opens the file brings no message."""
import shlex

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)
from szenarien.mengenliste_csv_export import CSV_VON_UNTEN, NAME


def öffner(s, exit_code):
    """The desktop's opener as a stand-in that notes what it was asked to open and ends with exit_code."""
    with open(os.path.join(s.ordner, "werkzeuge", "xdg-open"), "w") as f:
        f.write("#!/bin/sh\nprintf '%%s\\n' \"$*\" >> %s\nexit %d\n" % (shlex.quote(s.öffner_log), exit_code))


def seite_antwortet(s, proc):
    """Another page and back: the window takes clicks again, so the export and its hand-over are done."""
    s.seite_zeigen(proc, 1)
    s.seite_zeigen(proc, 3)


def szenario(s):
    """Page 3: the quantity list exported through its context menu " als CSV-Datei exportieren..." on a desktop that has no application for a CSV file: the desktop's opener ends with "no method available" (3) and the program tells so in its message "API-Fehler", naming the export's full path, so that the file can still be found; an opener that opens the file brings no message."""
    pfad = s.projekt()
    export = os.path.join(os.path.dirname(pfad), "Export")
    proc = mengenliste_zeigen(s, pfad)

    # The desktop opens the file: nothing to tell.
    öffner(s, 0)
    ziel = liste_exportieren(s, proc, export, CSV_VON_UNTEN, NAME, "CSV-Datei")
    seite_antwortet(s, proc)
    gleich(meldungen(proc), [], "Meldungen nach dem geöffneten Export")
    if not s.kein_fenster("^API-Fehler$"):
        raise Fehlschlag("Meldung API-Fehler, obwohl der Desktop die Datei öffnete")
    os.remove(ziel)

    # No application for it: the opener's "no method available".
    öffner(s, 3)
    ziel = liste_exportieren(s, proc, export, CSV_VON_UNTEN, NAME, "CSV-Datei")
    übergeben = s.geöffnet()[-1]
    gleich(os.path.realpath(übergeben), os.path.realpath(ziel), "dem Desktop übergebene Datei")
    warte(lambda: meldungen(proc), "eine Meldung, dass der Desktop die Datei nicht öffnen kann", zeit=min(WARTEZEIT, 30))
    gleich(meldungen(proc), [("API-Fehler", "Folgender Fehler ist bei der API-Funktion 'ShellExecute' aufgetreten:\n\n"
                              "Datei ist nicht Assoziiert\n\n'%s'" % übergeben)], "Meldung")
    antworten(s, "API-Fehler", "Return")
    # The export stays where the message says, and the program goes on.
    kopf = lies(ziel).split(b"\r\n", 1)[0]
    if b";Strang-" not in kopf:
        raise Fehlschlag("die exportierte Datei beginnt nicht mit dem Kopf der Liste: %r" % kopf[:60])
    seite_antwortet(s, proc)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(len(meldungen(proc)), 1, "Zahl der Meldungen")
