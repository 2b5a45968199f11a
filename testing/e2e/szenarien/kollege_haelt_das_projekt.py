"""A colleague holds the project: started on it, the program tells "Datei gesperrt" once its splash is gone and shows a new project that asks no save question; "Öffnen" of the project in the window is told the same way and leaves the new project as unchanged, so the end asks nothing either; the project and the colleague's lock stay as they were. The colleague is another user's program holding the lock (user 65534 when the runner is root, else another process of the runner)."""
import os
import shutil
import subprocess

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def kollege_sperrt(s, pfad, benutzer):
    """The colleague's program: holds pfad's lock until it reads ENDE."""
    halter = os.path.join(s.build, "tests", "korvat_lock_holder")
    if not os.path.isfile(halter):
        raise Übersprungen("korvat_lock_holder fehlt im Build")
    kopie = os.path.join(s.ordner, "bin", "korvat_lock_holder")
    shutil.copy2(halter, kopie)
    umgebung = dict(s.umgebung)
    if benutzer:
        umgebung["LD_LIBRARY_PATH"] = os.path.join(s.ordner, "bin", "lib")
    proc = prozess([kopie, pfad], benutzer, env=umgebung, cwd=s.ordner, stdin=subprocess.PIPE,
                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    zeile = proc.stdout.readline().decode("utf-8", "replace").strip()
    if zeile != "GESPERRT":
        proc.kill()
        raise Fehlschlag("der Kollege konnte das Projekt nicht sperren: %r" % zeile)
    return proc


def szenario(s):
    """A colleague holds the project: started on it, the program tells "Datei gesperrt" once its splash is gone and shows a new project that asks no save question; "Öffnen" of the project in the window is told the same way and leaves the new project as unchanged, so the end asks nothing either; the project and the colleague's lock stay as they were. The colleague is another user's program holding the lock (user 65534 when the runner is root, else another process of the runner)."""
    benutzer = als_anderer_benutzer(s)
    pfad = s.projekt("Kanal.Massen")
    # The office's shared project folder: every user writes the lock's side file there.
    os.chmod(os.path.dirname(pfad), 0o1777)
    os.chmod(pfad, 0o666)
    vorher = lies(pfad)
    kollege = kollege_sperrt(s, pfad, benutzer)
    try:
        proc = s.starten(pfad)
        meldung = s.fenster("^Datei gesperrt$")
        # The message stands alone: the splash (a window without a title) is gone.
        for fenster in s.fenster_von(proc):
            if fenster != meldung and not s.xdotool("getwindowname", fenster).strip():
                raise Fehlschlag("der Startbildschirm steht noch hinter der Meldung 'Datei gesperrt'")
        antworten(s, "Datei gesperrt", "Return")
        s.hauptfenster(proc)
        s.fenster("^- ohne Namen -$")
        gleich([titel for titel, _ in meldungen(proc)], ["Datei gesperrt"], "Meldungen beim Start")
        # "Öffnen" of the held project in the window: told again, the new project it leaves is as
        # unchanged as the start's.
        s.klick(proc, "Open_Button")
        dateiname_eintippen(s, "Öffnen", pfad)
        antworten(s, "Datei gesperrt", "Return")
        s.fenster("^- ohne Namen -$")
        # Nobody changed the new project: the end asks nothing.
        beenden_über_menü(s, proc)
        gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
        gleich([titel for titel, _ in meldungen(proc)], ["Datei gesperrt"] * 2, "Meldungen bis zum Ende")
        gleich(lies(pfad), vorher, "Projekt des Kollegen")
        if kollege.poll() is not None:
            raise Fehlschlag("der Kollege verlor sein Programm")
    finally:
        kollege.stdin.write(b"ENDE\n")
        kollege.stdin.close()
        kollege.wait(30)
