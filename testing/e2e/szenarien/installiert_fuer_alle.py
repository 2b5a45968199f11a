"""Installed for every user: the suite laid out by `cmake --install` into a folder only root may write, started by an ordinary user (65534 when the runner is root; else the folder is made read-only). The first start shows the sample from the user's own copy without any message, the site plan is handed to the desktop from the installation, a new project is saved into the user's folder and printed to PDF, F1 hands the installed Hilfe.pdf to the desktop, and the program ends with 0 leaving the installation as it was."""
import os
import shutil
import subprocess

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BENUTZER = "planer"
# What a start must not say: the installation's files are all there and the
# user's own folder is made where the user may write.
MELDUNGEN = ("Standard-Definition", "Benutzerverzeichnis", "Zugriffsfehler", "Ini-Fehler", "Datei gesperrt",
             "Hilfe", "Demo-Lageplan")


def installieren(s):
    """The folder tree as `cmake --install` lays it out, owned by the runner."""
    cmake = shutil.which("cmake")
    if not cmake:
        raise Fehlschlag("cmake fehlt")
    # Away from the scenario's own data root (its folder holds UVO.INI), which
    # the program would otherwise take as the grandparent of its folder.
    ziel = os.path.join(s.ordner, "maschine", "opt", "UVO_Soft")
    r = subprocess.run([cmake, "--install", s.build, "--prefix", ziel, "--component", "Baum"],
                       capture_output=True, text=True, timeout=300)
    if r.returncode != 0:
        raise Fehlschlag("cmake --install endete mit %d: %s" % (r.returncode, r.stderr.strip()[-400:]))
    return ziel


def bestand(ordner):
    """Every entry below ordner with its size and modification time."""
    out = {}
    for wurzel, ordner_namen, dateien in os.walk(ordner):
        for n in ordner_namen + dateien:
            p = os.path.join(wurzel, n)
            st = os.lstat(p)
            out[os.path.relpath(p, ordner)] = (st.st_size, st.st_mtime_ns)
    return out


def datei_angeben(s, titel, pfad):
    """Types the full path into the file dialog titled titel and takes it with Return."""
    dialog = s.fenster("^%s$" % titel)
    s.xdotool("windowfocus", "--sync", dialog)
    s.tasten("ctrl+a")
    s.xdotool("type", "--delay", "20", pfad)
    s.tasten("Return")
    warte(lambda: s.kein_fenster("^%s$" % titel), "Dialog '%s' geschlossen" % titel)


def keine_meldung(s, proc, wann):
    """Fails when one of the program's windows is a message of a missing file or folder (a message
    stays open until answered)."""
    for fenster in s.fenster_von(proc):
        name = s.xdotool("getwindowname", fenster).strip()
        if name in MELDUNGEN:
            raise Fehlschlag("%s erschien die Meldung '%s'" % (wann, name))


def für_benutzer(pfad, benutzer):
    if benutzer:
        os.chown(pfad, benutzer.uid, benutzer.uid)


def szenario(s):
    """Installed for every user: the suite laid out by `cmake --install` into a folder only root may write, started by an ordinary user (65534 when the runner is root; else the folder is made read-only). The first start shows the sample from the user's own copy without any message, the site plan is handed to the desktop from the installation, a new project is saved into the user's folder and printed to PDF, F1 hands the installed Hilfe.pdf to the desktop, and the program ends with 0 leaving the installation as it was."""
    benutzer = als_anderer_benutzer(s)
    programm = installieren(s)
    try:
        ablauf(s, programm, benutzer)
    finally:
        # The runner removes the scenario's folder: the owner gets the writes back.
        for wurzel, ordner_namen, dateien in os.walk(programm):
            for n in ordner_namen + [""]:
                p = os.path.join(wurzel, n)
                if not os.path.islink(p):
                    os.chmod(p, os.stat(p).st_mode | 0o200)


def ablauf(s, programm, benutzer):
    for n in ("Hilfe.pdf", "Demo-Lageplan.PDF", "Print.ini", os.path.join("Users", "Standard", "Standard.lst"),
              os.path.join("Media", "Start_2018.0.BMP"), os.path.join("Media", "DIN_EN_1610_2018.0.bmp")):
        if not os.path.isfile(os.path.join(programm, n)):
            raise Fehlschlag("die Installation enthält %s nicht" % n)
    # The scenario's folder is the machine: others may pass through it.
    os.chmod(s.ordner, 0o755)
    if not benutzer:
        # Without root the installation is made read-only for its owner instead.
        for wurzel, ordner_namen, dateien in os.walk(programm):
            for n in ordner_namen + dateien + [""]:
                p = os.path.join(wurzel, n)
                if not os.path.islink(p):
                    os.chmod(p, os.stat(p).st_mode & ~0o222)
    vorher = bestand(programm)

    home = os.path.join(s.ordner, "benutzer")
    projekte = os.path.join(home, "Projekte")
    laufzeit = os.path.join(home, "laufzeit")
    os.makedirs(projekte)
    os.makedirs(laufzeit, mode=0o700)
    open(s.öffner_log, "wb").close()
    for p in (home, projekte, laufzeit, s.öffner_log):
        für_benutzer(p, benutzer)
    umgebung = dict(s.umgebung)
    umgebung.pop("KORVAT_UVO_DIR", None)  # the user's state folder is the default one below HOME
    log = os.path.join(home, "geometrie.txt")
    umgebung.update({"HOME": home, "USER": BENUTZER, "XDG_RUNTIME_DIR": laufzeit, "KORVAT_GEOMETRIE_LOG": log,
                     "CUPS_SERVER": os.path.join(s.ordner, "kein_cups.sock")})
    proc = prozess([os.path.join(programm, "korvat1610")], benutzer, env=umgebung, cwd=home,
                   stdout=subprocess.DEVNULL, stderr=open(os.path.join(s.ordner, "stderr_0.txt"), "wb"))
    proc.geometrie_log = log
    s.programme.append(proc)

    # The first start opens the sample: the user's copy, as the installation's
    # folder cannot hold the sample's lock.
    s.hauptfenster(proc)
    eigen = os.path.join(home, ".local", "state", "korvat1610", "Users", BENUTZER.upper())
    for n in ("DIN_EN_1610.ini", os.path.join("Demo", "Demo.Massen"), os.path.join("Demo", "Demo.Def")):
        if not os.path.isfile(os.path.join(eigen, n)):
            raise Fehlschlag("im Benutzerverzeichnis %s fehlt %s" % (eigen, n))
    keine_meldung(s, proc, "beim Start")
    # The sample's site plan is handed to the desktop from the program's folder.
    s.klick(proc, "Lageplan")
    lageplan = os.path.join(programm, "Demo-Lageplan.PDF")
    warte(lambda: any(lageplan in z for z in s.geöffnet()), "Demo-Lageplan.PDF an den Desktop übergeben")

    # A new project, saved into the user's folder.
    s.klick(proc, "new_Button")
    s.klick(proc, "Save_as_Button")
    projekt = os.path.join(projekte, "Neubaugebiet.Massen")
    datei_angeben(s, "Speichern unter", projekt)
    warte(lambda: os.path.exists(projekt) and b"[Strang_1]" in lies(projekt), "gespeichertes Projekt " + projekt)
    keine_meldung(s, proc, "nach Neu und Speichern")

    # Printed: the input sheet of the new section to "KORVAT PDF" into the user's folder.
    s.orte_lesen(proc)
    s.seite_zeigen(proc, 2)
    s.klick(proc, "Ein_Drucken")
    s.fenster("^ Druckerausgabe$")
    drucken_klicken(s, proc)
    pdf = os.path.join(projekte, "Eingabewerte.PDF")
    datei_angeben(s, "Druckausgabe als PDF speichern", pdf)
    warte(lambda: os.path.exists(pdf) and lies(pdf).rstrip().endswith(b"%%EOF"), "gedruckte PDF-Datei " + pdf)
    keine_meldung(s, proc, "nach dem Druck")

    # F1 hands the installed program description to the desktop (a click on
    # the page's tab makes the main window take the key).
    s.orte_lesen(proc)
    s.klick(proc, "xp_TabStrip.Tab2")
    s.tasten("F1")
    hilfe = os.path.join(programm, "Hilfe.pdf")
    warte(lambda: any(hilfe in z for z in s.geöffnet()), "Hilfe.pdf an den Desktop übergeben")

    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(bestand(programm), vorher, "die Installation nach dem Lauf")
    if os.path.exists(os.path.join(programm, "Users", BENUTZER.upper())):
        raise Fehlschlag("das Benutzerverzeichnis entstand in der Installation")
