"""A desktop without any application, the desktop's own opener xdg-open as busy as on a loaded machine (it sets out only after three seconds, and after a click into the window): F1 hands the help Hilfe.pdf to it and page 3's " als CSV-Datei exportieren..." the export; each time xdg-open gives up later than the program could wait for it, and each time the program tells so in its message "API-Fehler", naming the file's full path; the window takes keys meanwhile, and the program ends with 0."""
import shutil
import shlex

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)
from szenarien.mengenliste_csv_export import CSV_VON_UNTEN, NAME

# How long the busy desktop's opener takes at least before it sets out:
# longer than any wait for it a program might choose.
VERZUG = 3


def echter_öffner(s):
    """The runner's stand-in gives way to the desktop's own xdg-open: a script of the same name notes what it
    was asked to open, waits VERZUG seconds and until the scenario lets it go on (the file weiter_datei),
    and becomes xdg-open (exec: the same process, the same end). To xdg-open the desktop knows no
    application: no desktop entries, no list of defaults, no browser."""
    werkzeuge = os.path.join(s.ordner, "werkzeuge")
    suchpfad = os.pathsep.join(p for p in s.umgebung["PATH"].split(os.pathsep) if p != werkzeuge)
    echt = shutil.which("xdg-open", path=suchpfad)
    if not echt:
        raise Fehlschlag("xdg-open fehlt (xdg-utils; tools/install-deps.sh installiert es)")
    leer = shlex.quote(os.path.join(s.ordner, "keine_anwendungen"))
    with open(os.path.join(werkzeuge, "xdg-open"), "w") as f:
        f.write("#!/bin/sh\nprintf '%%s\\n' \"$*\" >> %s\nsleep %d\n"
                "i=0; while [ ! -e %s ] && [ $i -lt 2400 ]; do sleep 0.05; i=$((i+1)); done\n"
                "mkdir -p %s\nexport XDG_DATA_HOME=%s XDG_DATA_DIRS=%s XDG_CONFIG_HOME=%s XDG_CONFIG_DIRS=%s\n"
                "unset BROWSER XDG_CURRENT_DESKTOP\nexec %s \"$@\"\n" % (
                    shlex.quote(s.öffner_log), VERZUG, shlex.quote(weiter_datei(s)), leer, leer, leer, leer, leer,
                    shlex.quote(echt)))


def weiter_datei(s):
    return os.path.join(s.ordner, "oeffner_weiter")


def gemeldet(s, proc, anzahl, datei):
    """The opener holds datei: the window takes clicks meanwhile and tells nothing yet. Let go, the opener
    gives up; waits for message number anzahl, checks that it names datei as handed over and answers it."""
    übergeben = s.geöffnet()[-1]
    gleich(os.path.realpath(übergeben), os.path.realpath(datei), "dem Desktop übergebene Datei")
    s.seite_zeigen(proc, 1 if proc.seite != 1 else 2)
    gleich(len(meldungen(proc)), anzahl - 1, "Meldungen, solange der Desktop die Datei hat")
    open(weiter_datei(s), "w").close()
    warte(lambda: len(meldungen(proc)) >= anzahl, "die Meldung, dass der Desktop %s nicht öffnen kann" % datei)
    os.remove(weiter_datei(s))
    gleich(meldungen(proc)[anzahl - 1],
           ("API-Fehler", "Folgender Fehler ist bei der API-Funktion 'ShellExecute' aufgetreten:\n\n"
                          "Datei ist nicht Assoziiert\n\n'%s'" % übergeben), "Meldung")
    antworten(s, "API-Fehler", "Return")


def szenario(s):
    """A desktop without any application, the desktop's own opener xdg-open as busy as on a loaded machine (it sets out only after three seconds, and after a click into the window): F1 hands the help Hilfe.pdf to it and page 3's " als CSV-Datei exportieren..." the export; each time xdg-open gives up later than the program could wait for it, and each time the program tells so in its message "API-Fehler", naming the file's full path; the window takes keys meanwhile, and the program ends with 0."""
    echter_öffner(s)
    pfad = s.projekt()
    export = os.path.join(os.path.dirname(pfad), "Export")

    proc = mengenliste_zeigen(s, pfad)
    s.tasten("F1")
    warte(lambda: s.geöffnet(), "die Hilfe dem Desktop zum Öffnen gegeben")
    gemeldet(s, proc, 1, os.path.join(s.ordner, "Hilfe.pdf"))

    s.seite_zeigen(proc, 3)
    ziel = liste_exportieren(s, proc, export, CSV_VON_UNTEN, NAME, "CSV-Datei")
    gemeldet(s, proc, 2, ziel)
    # The export stays where the message says.
    if b";Strang-" not in lies(ziel).split(b"\r\n", 1)[0]:
        raise Fehlschlag("die exportierte Datei beginnt nicht mit dem Kopf der Liste")

    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(len(meldungen(proc)), 2, "Zahl der Meldungen")
