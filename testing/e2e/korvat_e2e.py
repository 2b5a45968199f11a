#!/usr/bin/env python3
"""The real korvat1610 driven as a user drives it.

Each scenario starts a private X server (Xvfb) with a light window manager
(openbox, so that windows get and give back the focus as on a desktop; with
--ohne-fenstermanager none, as a kiosk or a remote X server may run the
program), runs the built program on a copy of a fixture project in a
temporary HOME and data root, drives it with xdotool (keys, and clicks on
the positions the program itself reports through KORVAT_GEOMETRIE_LOG),
closes it through its own menu and checks the files and the exit code.
A scenario that sets AUCH_OHNE_FENSTERMANAGER runs a second time without
the window manager (testing/CMakeLists.txt): where that tests something of
its own (the focus after a message box without a window manager).

Nothing waits for a fixed time: every wait polls for a window, a title, a
file or the end of a process and gives up after a bounded time, counted as
an idle machine would spend it (tools/lastuhr.py), so that the load of the
rest of a suite fails no step. A watchdog, on the same clock, ends a
scenario that takes SPIELRAUM times its time on a quiet machine (DAUER, at
least GRUNDDAUER seconds, for each screen) as hung, naming where it stood
and the load it met. A failing scenario keeps a screenshot of every step in
its output folder; with KORVAT_E2E_SHOTS=<dir> every scenario keeps them
there.

    korvat_e2e.py --build BUILD [--scenario NAME] [--out DIR] [--ohne-fenstermanager] [--bildschirm BxH]
                  [--szenarien DIR]

The screen is 1600 x 1000 pixels unless --bildschirm names another size; a
scenario that sets BILDSCHIRME (a list of "BxH") runs once on each of them; one that sets DAUER
(seconds on one screen of a quiet machine, where it takes more than GRUNDDAUER) has its watchdog's
bound grow with it (testing/CMakeLists.txt gives CTest's limit above that bound);
KORVAT_E2E_SPIELRAUM sets how many times that time the watchdog allows (5).

Exit codes: 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or openbox, or a package the
scenario needs).
"""
import argparse
import collections
import ctypes
import ctypes.util
import glob
import importlib
import os
import re
import resource
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import lastuhr  # noqa: E402

# Every wait is bounded, never fixed: a condition that holds ends it at once,
# so the bound only decides how long a failing step takes to fail. It counts
# as an idle machine spends time (lastuhr), and leaves room beyond that for a
# small machine that builds or tests beside the scenario.
WARTEZEIT = float(os.environ.get("KORVAT_E2E_WARTEZEIT", "90"))
# A scenario's time on one screen of a quiet machine, unless it says more (DAUER), and how many
# times that its watchdog allows it, counted as an idle machine spends time, before it counts as hung.
GRUNDDAUER = 60
SPIELRAUM = float(os.environ.get("KORVAT_E2E_SPIELRAUM", "5"))
SKIP = 77
# What the build folder holds as the data root of the program.
DATENWURZEL = ["UVO.INI", "Material.txt", "Print.ini", "Haltungs-Aufbau.svg",
               "Schichten-Aufbau.svg", "Hilfe.pdf", "Media", "Demo", os.path.join("Users", "Standard"),
               os.path.join("Users", "DDUVO")]
# The screen of a scenario that names none.
BILDSCHIRM = "1600x1000"
# The program's documented exit codes.
EXIT_OK = 0
EXIT_ZWEITE_INSTANZ = 8


class Fehlschlag(Exception):
    pass


class Übersprungen(Exception):
    """A scenario that cannot run on this machine (a package it needs is missing): skipped, with
    the reason."""


def last_gemessen(uhr):
    """The load a clock met, for a message: its mean and its peak per core."""
    return "Last je Kern im Mittel %.1f, höchstens %.1f auf %d Kernen" % (uhr.mittlere_last(), uhr.höchste_last,
                                                                       lastuhr.kerne())


def warte(bedingung, was, zeit=WARTEZEIT):
    """Polls bedingung() until it gives a true value, which it returns; fails once zeit seconds have
    passed as an idle machine counts them (lastuhr: up to six times as many on a loaded one)."""
    uhr = lastuhr.Uhr()
    while True:
        wert = bedingung()
        if wert:
            return wert
        if uhr.ruhige_sekunden() > zeit:
            raise Fehlschlag("nach %d s nicht eingetreten (%s): %s" % (uhr.wandsekunden(), last_gemessen(uhr), was))
        time.sleep(0.05)


class Ruhe:
    """Whether what a wait looks at again and again has stood unchanged for RUHEZEIT seconds: a
    window being drawn changes within that. (Each look once started a picture program, so two
    looks in a row lay that far apart.) A wall time, not stretched by the load: what is looked at
    may stand only a moment (the start picture, until the main window covers it; a text cursor
    blinks every half second)."""
    RUHEZEIT = 0.3

    def __init__(self):
        self.zuletzt, self.seit = None, None

    def steht(self, jetzt):
        if self.seit is None or jetzt != self.zuletzt:
            self.zuletzt, self.seit = jetzt, time.monotonic()
            return False
        return time.monotonic() - self.seit >= self.RUHEZEIT


def lies(pfad):
    with open(pfad, "rb") as f:
        return f.read()


def beenden(proc):
    """Ends a helper process (X server, window manager): asked first, killed when it does not end."""
    proc.terminate()
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()


class X_Server:
    """Xvfb on a display number it picks itself (-displayfd)."""

    def __init__(self, ordner, bildschirm=BILDSCHIRM):
        self.breite, self.höhe = (int(z) for z in bildschirm.split("x"))
        lesen, schreiben = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "%dx%dx24" % (self.breite, self.höhe),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(schreiben,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(ordner, "xvfb.log"), "wb"))
        os.close(schreiben)
        text = b""
        uhr = lastuhr.Uhr()
        while not text.endswith(b"\n"):
            if uhr.ruhige_sekunden() > WARTEZEIT or self.proc.poll() is not None:
                raise Fehlschlag("Xvfb startet nicht (%s)" % last_gemessen(uhr))
            stück = os.read(lesen, 16)
            if not stück:
                break
            text += stück
        os.close(lesen)
        self.display = ":" + text.decode().strip()

    def stop(self):
        beenden(self.proc)


class Fenstermanager:
    """openbox on the X server, ready once it manages the screen (it then names its desktops)."""

    def __init__(self, umgebung, ordner):
        self.proc = subprocess.Popen(["openbox", "--sm-disable"], env=umgebung, stdout=subprocess.DEVNULL,
                                     stderr=open(os.path.join(ordner, "openbox.log"), "wb"))

        def bereit():
            if self.proc.poll() is not None:
                raise Fehlschlag("openbox startet nicht")
            r = subprocess.run(["xdotool", "get_num_desktops"], env=umgebung, capture_output=True, text=True,
                               timeout=WARTEZEIT)
            return r.returncode == 0 and r.stdout.strip() not in ("", "0")
        warte(bereit, "openbox verwaltet den Bildschirm")

    def stop(self):
        beenden(self.proc)


class Sitzung:
    """One scenario: an X server (with a window manager unless told otherwise), a data root with
    the program, a project."""

    def __init__(self, build, name, ausgabe, fenstermanager=True, bildschirm=BILDSCHIRM):
        self.build = build
        self.name = name
        self.ordner = tempfile.mkdtemp(prefix="korvat_e2e_%s_" % name)
        self.ausgabe = ausgabe
        self.schließend, self.geschlossen = threading.Lock(), False
        self.schritt = 0
        self.bilder = []
        self.immer_bilder = bool(os.environ.get("KORVAT_E2E_SHOTS"))
        # A picture after every click and key; a long scenario on a large screen, where each costs a
        # second or more, may keep only those it names (and all where KORVAT_E2E_SHOTS asks for them).
        self.schrittbilder = True
        self.x = X_Server(self.ordner, bildschirm)
        self.leser = Bildschirmleser(self.x.display, self.x.breite, self.x.höhe)
        self.belegte_zeichen = set()
        self.freie_tasten = None
        # The program folder lies below the data root: the data root is the
        # parent of the program's folder when that holds UVO.INI.
        os.makedirs(os.path.join(self.ordner, "bin"))
        shutil.copy2(os.path.join(build, "bin", "korvat1610"), os.path.join(self.ordner, "bin"))
        for eintrag in DATENWURZEL:
            quelle = os.path.join(build, eintrag)
            ziel = os.path.join(self.ordner, eintrag)
            if os.path.isdir(quelle):
                shutil.copytree(quelle, ziel)
            elif os.path.exists(quelle):
                shutil.copy2(quelle, ziel)
        for o in ("home", "uvo", "laufzeit"):
            os.makedirs(os.path.join(self.ordner, o), mode=0o700)
        werkzeuge = self.öffner_anlegen()
        self.umgebung = {
            "PATH": werkzeuge + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.path.join(self.ordner, "home"),
            "USER": "tester",
            "DISPLAY": self.x.display,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_RUNTIME_DIR": os.path.join(self.ordner, "laufzeit"),
            "KORVAT_UVO_DIR": os.path.join(self.ordner, "uvo"),
        }
        # The desktop's language as the run was started (a German office runs
        # de_DE.UTF-8); C.UTF-8 where none or plain C is set: texts with
        # umlauts are typed and named in UTF-8.
        for name in ("LANG", "LC_ALL", "LC_NUMERIC", "LC_CTYPE", "LC_TIME", "LANGUAGE"):
            wert = os.environ.get(name)
            if wert:
                self.umgebung[name] = "C.UTF-8" if wert in ("C", "POSIX") and name != "LANGUAGE" else wert
        self.umgebung.setdefault("LANG", "C.UTF-8")
        # A sanitizer build of the program runs with the suite's sanitizer settings.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.umgebung[name] = os.environ[name]
        self.fenstermanager = Fenstermanager(self.umgebung, self.ordner) if fenstermanager else None
        self.programme = []
        # What a scenario started beside the program (a compositor, a panel): stopped at the end.
        self.helfer = []

    def öffner_anlegen(self):
        """A folder first on the program's PATH whose xdg-open only notes what it was
        asked to open: a document handed to the desktop starts no viewer under Xvfb."""
        ordner = os.path.join(self.ordner, "werkzeuge")
        os.makedirs(ordner)
        self.öffner_log = os.path.join(self.ordner, "geoeffnet.txt")
        öffner = os.path.join(ordner, "xdg-open")
        with open(öffner, "w") as f:
            f.write("#!/bin/sh\nprintf '%%s\\n' \"$*\" >> %s\n" % shlex.quote(self.öffner_log))
        os.chmod(öffner, 0o755)
        return ordner

    def geöffnet(self):
        """What the program handed to the desktop to open, in order."""
        if not os.path.exists(self.öffner_log):
            return []
        return lies(self.öffner_log).decode("utf-8").splitlines()

    # ------------------------------------------------------------ program
    def projekt(self, name="Demo.Massen", inhalt=None):
        """A project file in a folder of its own: the sample, or inhalt."""
        ordner = os.path.join(self.ordner, "projekte")
        os.makedirs(ordner, exist_ok=True)
        pfad = os.path.join(ordner, name)
        if inhalt is None:
            shutil.copy2(os.path.join(self.ordner, "Demo", "Demo.Massen"), pfad)
            # The sample's list layout beside it: an open without one counts as a change.
            ansicht = os.path.join(self.ordner, "Demo", "Demo.Def")
            if os.path.exists(ansicht):
                shutil.copy2(ansicht, os.path.splitext(pfad)[0] + ".Def")
        else:
            with open(pfad, "wb") as f:
                f.write(inhalt)
        return pfad

    def starten(self, *argumente, geometrie=True, benutzer=None, dateigrenze=None):
        """The program started on argumente; benutzer: as another user (what als_anderer_benutzer gives);
        dateigrenze: its file size limit in bytes (as "ulimit -f" sets it), SIGXFSZ as the system leaves
        it."""
        log = os.path.join(self.ordner, "geometrie_%d.txt" % len(self.programme))
        umgebung = dict(self.umgebung)
        if geometrie:
            umgebung["KORVAT_GEOMETRIE_LOG"] = log
        if benutzer:
            # The copy's libraries from the build, which that user may not reach.
            umgebung["LD_LIBRARY_PATH"] = os.path.join(self.ordner, "bin", "lib")
        fehler = open(os.path.join(self.ordner, "stderr_%d.txt" % len(self.programme)), "wb")
        begrenzt = {}
        if dateigrenze is not None:
            hart = resource.getrlimit(resource.RLIMIT_FSIZE)[1]
            begrenzt["preexec_fn"] = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (dateigrenze, hart))
        proc = prozess([os.path.join(self.ordner, "bin", "korvat1610")] + list(argumente), benutzer,
                       env=umgebung, cwd=self.ordner, stdout=subprocess.DEVNULL, stderr=fehler, **begrenzt)
        proc.geometrie_log = log
        self.programme.append(proc)
        return proc

    def ende_abwarten(self, proc, zeit=WARTEZEIT):
        """The program's exit code once it has ended (within zeit, as warte counts it)."""
        warte(lambda: proc.poll() is not None, "das Programm endet", zeit)
        return proc.returncode

    # ------------------------------------------------------------ X
    def xdotool(self, *argumente):
        if argumente and argumente[0] == "type":
            self.zeichen_belegen(argumente[-1])
        r = subprocess.run(["xdotool"] + list(argumente), env=self.umgebung,
                           capture_output=True, text=True, timeout=WARTEZEIT)
        return r.stdout.strip()

    def zeichen_belegen(self, text):
        """Gives each character of text that the server's keyboard lacks (Xvfb's is American: no
        umlaut, no "≤") a free key of its own for the rest of the session. xdotool would bind such a
        character to a spare key only while it types it and take the binding back at once; the
        program, which fetches the changed keyboard only when it is told of it, then at times
        fetched it already taken back and the character never arrived."""
        fehlend = [z for z in dict.fromkeys(text) if ord(z) > 0x7e and z not in self.belegte_zeichen]
        if not fehlend:
            return
        if self.freie_tasten is None:
            belegung = subprocess.run(["xmodmap", "-pke"], env=self.umgebung, capture_output=True, text=True,
                                      timeout=WARTEZEIT, check=True).stdout
            self.freie_tasten = [int(teile[1]) for teile in (zeile.split() for zeile in belegung.splitlines())
                                 if len(teile) == 3 and teile[0] == "keycode" and teile[2] == "="]
        for zeichen in fehlend:
            if not self.freie_tasten:
                raise Fehlschlag("keine freie Taste mehr für %r" % zeichen)
            taste = self.freie_tasten.pop()
            # Latin-1's keysyms are its code points; every other character has its Unicode keysym.
            keysym = "0x%x" % ord(zeichen) if ord(zeichen) <= 0xff else "U%04X" % ord(zeichen)
            subprocess.run(["xmodmap", "-e", "keycode %d = %s" % (taste, keysym)], env=self.umgebung,
                           capture_output=True, timeout=WARTEZEIT, check=True)
            self.belegte_zeichen.add(zeichen)

    def fenster(self, titel):
        """The id of a visible window whose title matches titel (a regular expression)."""
        def suche():
            ids = self.xdotool("search", "--onlyvisible", "--name", titel)
            return ids.split()[0] if ids else None
        return warte(suche, "Fenster '%s'" % titel)

    def fenster_von(self, proc):
        return self.xdotool("search", "--onlyvisible", "--pid", str(proc.pid)).split()

    def rahmen(self, fenster):
        """The window's outer rectangle on the screen (x, y, width, height): its inner area as the
        X server places it, grown by the frame the window manager reports (_NET_FRAME_EXTENTS;
        none without a window manager)."""
        info = subprocess.run(["xwininfo", "-id", fenster], env=self.umgebung, capture_output=True, text=True,
                              timeout=WARTEZEIT).stdout
        werte = {}
        for zeile in info.splitlines():
            if ":" in zeile:
                schlüssel, wert = zeile.split(":", 1)
                werte[schlüssel.strip()] = wert.strip()
        x, y = int(werte["Absolute upper-left X"]), int(werte["Absolute upper-left Y"])
        b, h = int(werte["Width"]), int(werte["Height"])
        links = rechts = oben = unten = 0
        prop = subprocess.run(["xprop", "-id", fenster, "_NET_FRAME_EXTENTS"], env=self.umgebung,
                              capture_output=True, text=True, timeout=WARTEZEIT).stdout
        if "=" in prop:
            links, rechts, oben, unten = (int(z) for z in prop.split("=", 1)[1].split(","))
        return (x - links, y - oben, b + links + rechts, h + oben + unten)

    def im_bildschirm(self, rechteck, was):
        """Fails unless the rectangle (x, y, width, height) lies wholly on the screen."""
        x, y, b, h = rechteck
        if x < 0 or y < 0 or x + b > self.x.breite or y + h > self.x.höhe or b <= 0 or h <= 0:
            raise Fehlschlag("%s liegt nicht im Bildschirm %dx%d: %dx%d bei (%d, %d)" % (
                was, self.x.breite, self.x.höhe, b, h, x, y))

    def hauptfenster_id(self, proc):
        """The program's largest visible window: the main window."""
        return max(self.fenster_von(proc), key=lambda f: self.rahmen(f)[2] * self.rahmen(f)[3])

    def vor(self, unten, oben, was):
        """Waits until the window manager stacks the window oben above the window unten."""
        def geordnet():
            stapel = self.stapel()
            return unten in stapel and oben in stapel and stapel.index(unten) < stapel.index(oben)
        try:
            warte(geordnet, was, zeit=min(WARTEZEIT, 20))
        except Fehlschlag:
            raise Fehlschlag("%s: Stapel %s, unten %s, oben %s" % (was, self.stapel(), unten, oben))

    def stapel(self):
        """The managed windows from bottom to top, as the window manager stacks them."""
        r = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env=self.umgebung,
                           capture_output=True, text=True, timeout=WARTEZEIT).stdout
        if "#" not in r:
            return []
        return [str(int(z.strip(), 16)) for z in r.split("#", 1)[1].split(",") if z.strip()]

    def kein_fenster(self, titel):
        return not self.xdotool("search", "--onlyvisible", "--name", titel)

    def orte_lesen(self, proc):
        """The controls' places of the log's last write: {name: (x, y, w, h, visible, enabled)};
        proc.haltung: the line and section the section page shows; proc.zeilen: the lists' row
        counts by their controls' names; proc.texte: what the named labels and text fields show,
        where the window's log tells it; proc.angaben: the window's other lines of one value,
        {key: value}; proc.fokus_gezeigt: the part of the focused control the screen shows
        (x, y, w, h), or None; proc.bildlauf: how far the main window's shown page is scrolled
        (across, down), or None."""
        orte, stand, seite, fokus, haltung, zeilen, texte, angaben = {}, 0, 0, "", (0, 0), {}, {}, {}
        bildlauf = None
        gezeigt = None
        for zeile in lies(proc.geometrie_log).decode("utf-8").splitlines():
            teile = zeile.split("\t")
            if len(teile) == 3 and teile[0] == "Stand":
                stand, seite = int(teile[1]), int(teile[2])
            elif len(teile) == 3 and teile[0] == "Zeilen":
                zeilen[teile[1]] = int(teile[2])
            elif len(teile) == 3 and teile[0] == "Text":
                texte[teile[1]] = teile[2]
            elif len(teile) == 2 and teile[0] == "Fokus":
                fokus = teile[1]
            elif len(teile) == 3 and teile[0] == "Haltung":
                haltung = (int(teile[1]), int(teile[2]))
            elif len(teile) == 3 and teile[0] == "Bildlauf":
                bildlauf = (int(teile[1]), int(teile[2]))
            elif len(teile) == 5 and teile[0] == "Fokus_gezeigt":
                gezeigt = tuple(int(z) for z in teile[1:])
            elif len(teile) == 2:
                angaben[teile[0]] = teile[1]
            elif len(teile) == 7:
                name, x, y, b, h, sichtbar, an = teile
                orte[name] = (int(x), int(y), int(b), int(h), sichtbar == "1", an == "1")
        proc.orte, proc.stand, proc.seite, proc.fokus, proc.haltung = orte, stand, seite, fokus, haltung
        proc.zeilen, proc.texte, proc.angaben, proc.fokus_gezeigt = zeilen, texte, angaben, gezeigt
        proc.bildlauf = bildlauf
        return orte

    def hauptfenster(self, proc):
        """Waits until the main window is shown and takes keys: its log names where its controls
        are and the control the keys go to (none while the start still moves the focus)."""
        def bereit():
            if proc.poll() is not None:
                raise Fehlschlag("das Programm endete mit %s, bevor sein Fenster erschien" % proc.returncode)
            if not os.path.exists(proc.geometrie_log):
                return False
            try:
                self.orte_lesen(proc)
            except (OSError, ValueError):
                return False
            return bool(proc.fokus)
        warte(bereit, "Hauptfenster mit Fokus")
        self.bild("Fenster gezeigt")
        return proc.orte

    def log_abwarten(self, proc, bedingung, was):
        """Reads the window's log anew until bedingung(proc) holds for the write it sees."""
        def da():
            if proc.poll() is not None:
                raise Fehlschlag("das Programm endete mit %s" % proc.returncode)
            try:
                self.orte_lesen(proc)
            except (OSError, ValueError):
                return False
            return bedingung(proc)
        warte(da, was)
        return proc.orte

    def seite_zeigen(self, proc, seite):
        """Clicks the tab of page seite and waits until the window has shown it and written its log anew."""
        vorher = proc.stand
        self.klick(proc, "xp_TabStrip.Tab%d" % seite)
        if proc.seite == seite:
            return proc.orte  # already shown: the strip changes nothing
        return self.log_abwarten(proc, lambda p: p.stand > vorher and p.seite == seite, "Seite %d gezeigt" % seite)

    def fokus_abwarten(self, proc, name):
        """Waits until the window reports the focus in control name (the log is written anew
        whenever the focus moves within the active window)."""
        orte = self.log_abwarten(proc, lambda p: p.fokus == name, "Fokus in '%s'" % name)
        self.bild("Fokus " + name)
        return orte

    def sichtbar(self, proc, name, mindestens=(1, 1)):
        """Fails unless the control name is shown with at least the given width and height."""
        if name not in proc.orte:
            raise Fehlschlag("'%s' fehlt im Geometrie-Log" % name)
        x, y, b, h, sichtbar, an = proc.orte[name]
        if not sichtbar or b < mindestens[0] or h < mindestens[1]:
            raise Fehlschlag("'%s' ist nicht zu sehen: %dx%d bei (%d, %d), sichtbar %d" % (
                name, b, h, x, y, sichtbar))
        return proc.orte[name]

    def gemalt_abwarten(self, proc, name, was):
        """Waits until the screen shows control name as drawn, steady over two looks: a window the
        desktop restores from its icon is reported mapped while the screen still shows nothing of
        it, and a click then reaches nobody. (The screen's own ground is black.)"""
        x, y, b, h, sichtbar, an = self.sichtbar(proc, name)

        def ausschnitt():
            return self.leser.bgrx(x, y, b, h)[0]

        ruhe = Ruhe()

        def steht():
            jetzt = ausschnitt()
            return ruhe.steht(jetzt) and (any(jetzt[0::4]) or any(jetzt[1::4]) or any(jetzt[2::4]))
        warte(steht, was)

    def pixel(self, x, y, b, h):
        """The screen's pixels in the rectangle as (r, g, b) triples, row by row."""
        roh = self.leser.rgb(x, y, b, h)[0]
        return [tuple(roh[i:i + 3]) for i in range(0, len(roh) - 2, 3)]

    def maus_klick(self, x, y, taste=1):
        """A click with mouse button taste at (x, y) on the screen. xdotool's --sync waits for
        the pointer's motion, which a pointer already there never makes (it then waits 15 s)."""
        ort = dict(z.split("=", 1) for z in self.xdotool("getmouselocation", "--shell").split() if "=" in z)
        if (ort.get("X"), ort.get("Y")) != (str(x), str(y)):
            self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", str(taste))

    def klick(self, proc, name):
        x, y, b, h, sichtbar, an = proc.orte[name]
        if not sichtbar or not an:
            raise Fehlschlag("'%s' ist nicht sichtbar oder gesperrt" % name)
        self.maus_klick(x + b // 2, y + h // 2)
        self.bild("Klick " + name, schritt=True)

    def klick_bei(self, proc, name, dx, dy):
        """A click at (dx, dy) inside control name, without a screenshot (many in a row)."""
        x, y, b, h, sichtbar, an = proc.orte[name]
        if not sichtbar or not an:
            raise Fehlschlag("'%s' ist nicht sichtbar oder gesperrt" % name)
        if not (0 <= dx < b and 0 <= dy < h):
            raise Fehlschlag("(%d, %d) liegt nicht in '%s' (%dx%d)" % (dx, dy, name, b, h))
        self.maus_klick(x + dx, y + dy)

    def tasten(self, *tasten):
        self.xdotool("key", "--delay", "40", *tasten)
        self.bild("Tasten " + " ".join(tasten), schritt=True)

    def bild(self, was, schritt=False):
        if schritt and not (self.schrittbilder or self.immer_bilder):
            return
        self.schritt += 1
        datei = os.path.join(self.ordner, "%02d_%s.bild" % (self.schritt, "".join(
            c if c.isalnum() else "_" for c in was)[:40]))
        try:
            self.leser.bild(datei)
            self.bilder.append(datei)
        except (OSError, Fehlschlag):
            pass

    # ------------------------------------------------------------ end
    def schließen(self, bestanden):
        # Once: the scenario's end and its watchdog (Wache) may both come here, the later one waits.
        with self.schließend:
            if self.geschlossen:
                return
            self.geschlossen = True
            self._schließen(bestanden)

    def _schließen(self, bestanden):
        self.bild("Ende")
        for proc in self.programme:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        for helfer in reversed(self.helfer):
            helfer.stop()
        if self.fenstermanager:
            self.fenstermanager.stop()
        self.leser.stop()
        self.x.stop()
        ziel = os.environ.get("KORVAT_E2E_SHOTS") if bestanden else self.ausgabe
        if ziel and (self.immer_bilder or not bestanden):
            ordner = os.path.join(ziel, self.name)
            shutil.rmtree(ordner, ignore_errors=True)
            os.makedirs(ordner)
            for datei in self.bilder + [os.path.join(self.ordner, n) for n in os.listdir(self.ordner)
                                         if n.startswith("stderr_") or n.startswith("geometrie_")]:
                if datei.endswith(".bild"):
                    png_aus_bild(datei, os.path.join(ordner, os.path.basename(datei)[:-len(".bild")] + ".png"))
                elif os.path.exists(datei):
                    shutil.copy2(datei, ordner)
            print("Bilder: %s" % ordner)
        shutil.rmtree(self.ordner, ignore_errors=True)


_XLIB = []


def _xlib():
    """libX11 through ctypes, loaded once and made safe for threads before any connection: the
    watchdog (Wache) reads the screen beside the scenario."""
    if not _XLIB:
        name = ctypes.util.find_library("X11")
        if not name:
            raise Übersprungen("libX11 fehlt")
        x = ctypes.CDLL(name)
        x.XInitThreads()
        # An error of a request (a rectangle off the screen) fails the request, not the runner:
        # Xlib's own handler would end the process.
        x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        _XLIB.append((x, ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)))
        x.XSetErrorHandler(ctypes.cast(_XLIB[0][1], ctypes.c_void_p))
    return _XLIB[0][0]


class _X11:
    """The X client library through ctypes, for what no command-line tool tells: the screen's
    pixels without a program started for each look, the bell rung and a panel that reserves room
    on the screen."""

    def __init__(self, display):
        self.c = ctypes
        x = self.x = _xlib()
        vp, ul, ci = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
        x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = vp, [ctypes.c_char_p]
        for f in ("XPending", "XFlush", "XCloseDisplay"):
            getattr(x, f).argtypes = [vp]
        x.XSync.argtypes = [vp, ci]
        x.XNextEvent.argtypes = [vp, vp]
        x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = ul, [vp]
        x.XInternAtom.restype, x.XInternAtom.argtypes = ul, [vp, ctypes.c_char_p, ci]
        x.XCreateSimpleWindow.restype = ul
        x.XCreateSimpleWindow.argtypes = [vp, ul, ci, ci, ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ul, ul]
        x.XChangeProperty.argtypes = [vp, ul, ul, ul, ci, ci, vp, ci]
        x.XMapWindow.argtypes = [vp, ul]
        x.XkbQueryExtension.argtypes = [vp] + [ctypes.POINTER(ci)] * 5
        x.XkbSelectEvents.argtypes = [vp, ctypes.c_uint, ul, ul]
        self.d = x.XOpenDisplay(display.encode())
        if not self.d:
            raise Fehlschlag("keine Verbindung zum X-Server %s" % display)

    def stop(self):
        self.x.XCloseDisplay(self.d)


class _XImage(ctypes.Structure):
    """The head of Xlib's XImage, up to the colour masks."""
    _fields_ = [(n, ctypes.c_int) for n in ("width", "height", "xoffset", "format")] + [("data", ctypes.c_void_p)] + [
        (n, ctypes.c_int) for n in ("byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad", "depth",
                                    "bytes_per_line", "bits_per_pixel")] + [
        (n, ctypes.c_ulong) for n in ("red_mask", "green_mask", "blue_mask")]


class Bildschirmleser(_X11):
    """The session's screen read straight from the X server (XGetImage on its root window): the
    pixels ImageMagick's import reads, without a program started for each look (which once cost
    most of a scenario's time)."""
    ALLE_EBENEN = ctypes.c_ulong(-1).value
    Z_PIXMAP = 2

    def __init__(self, display, breite, höhe):
        super().__init__(display)
        x, vp, ul, ci, cu = self.x, ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint
        x.XGetImage.restype = ctypes.POINTER(_XImage)
        x.XGetImage.argtypes = [vp, ul, ci, ci, cu, cu, ul, ci]
        x.XFree.argtypes = [vp]
        self.wurzel = x.XDefaultRootWindow(self.d)
        self.breite, self.höhe = breite, höhe

    def bgrx(self, x, y, b, h):
        """The screen's pixels in the rectangle (x, y, width, height), cut to the screen: (their
        bytes as the X server keeps them, blue, green, red and one unused for each, row by row; the
        rectangle as cut)."""
        x0, y0, x1, y1 = max(0, x), max(0, y), min(self.breite, x + b), min(self.höhe, y + h)
        if x1 <= x0 or y1 <= y0:
            return b"", (x0, y0, 0, 0)
        b, h = x1 - x0, y1 - y0
        bild = self.x.XGetImage(self.d, self.wurzel, x0, y0, b, h, self.ALLE_EBENEN, self.Z_PIXMAP)
        if not bild:
            raise Fehlschlag("der X-Server gibt kein Bild von %dx%d bei (%d, %d)" % (b, h, x0, y0))
        try:
            k = bild.contents
            if (k.bits_per_pixel, k.byte_order, k.red_mask, k.green_mask, k.blue_mask) != (32, 0, 0xff0000, 0xff00, 0xff):
                raise Fehlschlag("der X-Server gibt sein Bild in einer unbekannten Form: %d Bit, Reihenfolge %d, "
                                 "Masken %x %x %x" % (k.bits_per_pixel, k.byte_order, k.red_mask, k.green_mask,
                                                      k.blue_mask))
            roh = ctypes.string_at(k.data, k.bytes_per_line * h)
            if k.bytes_per_line != 4 * b:
                roh = b"".join(roh[z * k.bytes_per_line:z * k.bytes_per_line + 4 * b] for z in range(h))
        finally:
            self.x.XFree(bild.contents.data)
            self.x.XFree(bild)
        return roh, (x0, y0, b, h)

    def rgb(self, x, y, b, h):
        """As bgrx, the pixels' bytes red, green, blue."""
        roh, ausschnitt = self.bgrx(x, y, b, h)
        return rgb_aus_bgrx(roh), ausschnitt

    def bild(self, datei):
        """The whole screen kept in the file datei as it comes, packed fast (png_aus_bild makes a
        picture of it: only the pictures of a failed scenario are looked at)."""
        roh, _ = self.bgrx(0, 0, self.breite, self.höhe)
        with open(datei, "wb") as f:
            f.write(struct.pack(">II", self.breite, self.höhe) + zlib.compress(roh, 1))


def rgb_aus_bgrx(roh):
    farben = bytearray(len(roh) // 4 * 3)
    farben[0::3], farben[1::3], farben[2::3] = roh[2::4], roh[1::4], roh[0::4]
    return bytes(farben)


def png_aus_bild(bild, png):
    """The PNG file png of a screen Bildschirmleser.bild kept in the file bild."""
    with open(bild, "rb") as f:
        breite, höhe = struct.unpack(">II", f.read(8))
        farben = rgb_aus_bgrx(zlib.decompress(f.read()))
    zeile = 3 * breite
    roh = b"".join(b"\0" + farben[i:i + zeile] for i in range(0, len(farben), zeile))

    def stück(art, daten):
        return struct.pack(">I", len(daten)) + art + daten + struct.pack(">I", zlib.crc32(art + daten))
    with open(png, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + stück(b"IHDR", struct.pack(">IIBBBBB", breite, höhe, 8, 2, 0, 0, 0)) +
                stück(b"IDAT", zlib.compress(roh, 6)) + stück(b"IEND", b""))


class Glocke(_X11):
    """Counts the bells rung on the session's X server (the keyboard extension's bell events), from
    its start on. (The session's pictures ring none: ImageMagick's import, which rings after each
    picture, is told -silent.)"""
    XKB_BELL_NOTIFY = 8

    def __init__(self, s):
        super().__init__(s.x.display)
        c = self.c
        werte = [c.c_int() for _ in range(5)]
        werte[3].value, werte[4].value = 1, 0
        if not self.x.XkbQueryExtension(self.d, *(c.byref(w) for w in werte)):
            raise Übersprungen("der X-Server kennt XKB nicht")
        self.ereignis = werte[1].value
        maske = 1 << self.XKB_BELL_NOTIFY
        self.x.XkbSelectEvents(self.d, 0x100, maske, maske)  # the core keyboard
        self.x.XSync(self.d, 0)
        self.puffer = (c.c_char * 192)()
        self.gezählt = 0
        s.helfer.append(self)

    def anzahl(self):
        """The bells rung so far."""
        self.x.XSync(self.d, 0)
        while self.x.XPending(self.d):
            self.x.XNextEvent(self.d, self.puffer)
            art = self.c.c_int.from_buffer(self.puffer, 0).value
            xkb_art = self.c.c_int.from_buffer(self.puffer, 40).value  # XkbAnyEvent.xkb_type
            if art == self.ereignis and xkb_art == self.XKB_BELL_NOTIFY:
                self.gezählt += 1
        return self.gezählt


class Leiste(_X11):
    """A panel along the screen's top edge, höhe pixels high, that the window manager keeps free
    (as GNOME's top bar): the work area begins below it."""

    def __init__(self, s, höhe):
        super().__init__(s.x.display)
        x, c = self.x, self.c
        atom = lambda n: x.XInternAtom(self.d, n.encode(), 0)
        fenster = x.XCreateSimpleWindow(self.d, x.XDefaultRootWindow(self.d), 0, 0, s.x.breite, höhe, 0, 0, 0x303030)
        art = (c.c_ulong * 1)(atom("_NET_WM_WINDOW_TYPE_DOCK"))
        x.XChangeProperty(self.d, fenster, atom("_NET_WM_WINDOW_TYPE"), atom("ATOM"), 32, 0, c.cast(art, c.c_void_p), 1)
        rand = (c.c_ulong * 12)(0, 0, höhe, 0, 0, 0, 0, 0, 0, s.x.breite - 1, 0, 0)
        for name, n in (("_NET_WM_STRUT_PARTIAL", 12), ("_NET_WM_STRUT", 4)):
            x.XChangeProperty(self.d, fenster, atom(name), atom("CARDINAL"), 32, 0, c.cast(rand, c.c_void_p), n)
        # Where it stands, told as the user's choice: without it openbox places a new window where
        # it finds room, and the panel stood across the middle of the program's window.
        hinweise = (c.c_ulong * 18)(1 | 2 | 4 | 8, 0, 0, s.x.breite, höhe)  # US/P position and size
        x.XChangeProperty(self.d, fenster, atom("WM_NORMAL_HINTS"), atom("WM_SIZE_HINTS"), 32, 0,
                          c.cast(hinweise, c.c_void_p), 18)
        x.XMapWindow(self.d, fenster)
        x.XSync(self.d, 0)
        s.helfer.append(self)
        self.arbeitsfläche = (0, höhe, s.x.breite, s.x.höhe - höhe)

        def frei():
            r = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=s.umgebung, capture_output=True, text=True,
                               timeout=WARTEZEIT).stdout
            return "=" in r and tuple(int(z) for z in r.split("=", 1)[1].split(",")[:4]) == self.arbeitsfläche
        warte(frei, "der Fenstermanager hält die Leiste frei")


class Wayland:
    """weston, headless, as the program's desktop on Wayland: its desktop shell with its panel along
    the top edge (32 pixels), on an output of the session's screen size. The session's X server
    stays, in Xwayland's place. Skips where weston or Qt's Wayland platform is not installed."""

    def __init__(self, s, tasten=False):
        """tasten: weston takes keys and clicks, the session's (xdotool's): it runs as a window of
        the session's X server covering the screen, in place of headless; its output and its panel
        are the same. The session's window manager goes first: weston then has the X server's
        pointer and keys to itself (under openbox it saw the pointer move only now and then)."""
        qt_plugin_fehlt("platforms", "libqwayland-generic.so", "qt6-wayland")
        for werkzeug in ("weston", "weston-debug"):
            if not shutil.which(werkzeug):
                raise Übersprungen("%s fehlt (Paket weston; tools/install-deps.sh installiert es)" % werkzeug)
        self.s = s
        self.socket = "korvat-wayland"
        self.umgebung = dict(s.umgebung, WAYLAND_DISPLAY=self.socket)
        if tasten and s.fenstermanager:
            s.fenstermanager.stop()
            s.fenstermanager = None
        ausgabe = ["--backend=x11-backend.so"] if tasten else ["--backend=headless-backend.so"]
        self.proc = subprocess.Popen(
            # pixman draws the output (without a renderer weston paints nothing and Qt's window waits for
            # frames); --debug lets its scene graph and screenshots be read.
            ["weston"] + ausgabe + ["--use-pixman", "--shell=desktop-shell.so",
             "--socket=" + self.socket, "--width=%d" % s.x.breite, "--height=%d" % s.x.höhe, "--idle-time=0",
             "--debug"],
            env=self.umgebung, stdout=subprocess.DEVNULL, stderr=open(os.path.join(s.ordner, "weston.log"), "wb"))
        s.helfer.append(self)
        self.leiste = warte(lambda: self._leiste(), "weston zeigt seine Leiste")
        # The program takes Wayland, as it does where Qt's Wayland platform is installed.
        s.umgebung.update(WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland")

    def _leiste(self):
        if self.proc.poll() is not None:
            raise Fehlschlag("weston startet nicht")
        for art, rechteck in self.ansichten():
            # The panel's view has no size until its client drew it.
            if "panel" in art and rechteck[2] > 0 and rechteck[3] > 0:
                return rechteck
        return None

    def ansichten(self):
        """The compositor's views as it stacks them, from its scene graph: [(what, (x, y, width, height))]."""
        r = subprocess.run(["weston-debug", "scene-graph"], env=self.umgebung, capture_output=True, text=True,
                           timeout=WARTEZEIT)
        ansichten, art = [], None
        for zeile in r.stdout.splitlines():
            zeile = zeile.strip()
            if zeile.startswith("View "):
                art = zeile
            elif art and zeile.startswith("position:"):
                z = [int(v) for v in re.findall(r"-?\d+", zeile)]
                ansichten.append((art, (z[0], z[1], z[2] - z[0], z[3] - z[1])))
                art = None
        return ansichten

    def bild(self, s, was):
        """A screenshot of the output, kept as the session's pictures are. (weston writes it into a
        folder of its own: in the session's folder it was mistaken for what the program writes there.)"""
        ordner = os.path.join(s.ordner, "weston_bilder")
        os.makedirs(ordner, exist_ok=True)
        subprocess.run(["weston-screenshooter"], env=self.umgebung, cwd=ordner, capture_output=True,
                       timeout=WARTEZEIT)
        for neu in sorted(os.listdir(ordner)):
            s.schritt += 1
            datei = os.path.join(s.ordner, "%02d_%s.png" % (s.schritt, was))
            os.rename(os.path.join(ordner, neu), datei)
            s.bilder.append(datei)

    def fenster_von(self, proc):
        """The rectangles of the program's top-level windows."""
        return [r for art, r in self.ansichten() if "xdg_toplevel" in art and "PID %d," % proc.pid in art]

    def stop(self):
        beenden(self.proc)


# The unprivileged user a runner that is root starts the program as, where permissions must bind.
NOBODY = 65534


class Anderer_Benutzer:
    """Another user than the runner: what als_anderer_benutzer gives, and the only user other than
    the runner that prozess (and so s.starten) runs a program as."""

    def __init__(self, uid, gruppen):
        self.uid = uid
        self.gruppen = list(gruppen)


def prozess(befehl, benutzer=None, **popen):
    """A program of the scenario started, as the runner or as benutzer (what als_anderer_benutzer
    gave); popen as subprocess.Popen takes it."""
    if benutzer is None:
        return subprocess.Popen(befehl, **popen)
    if not isinstance(benutzer, Anderer_Benutzer):
        raise Fehlschlag("ein anderer Benutzer nur über als_anderer_benutzer, nicht %r" % (benutzer,))
    return subprocess.Popen(befehl, user=benutzer.uid, group=benutzer.uid, extra_groups=benutzer.gruppen, **popen)


def als_anderer_benutzer(s, uid=NOBODY, gruppen=()):
    """Prepares the session for the program to run as the user uid (of the group of the same number,
    and of the further groups gruppen) where the runner is root, whom no permission binds: the home,
    state and runtime folders become that user's, and the session's folder takes every user's logs
    (as /tmp does). What s.starten(..., benutzer=...) and prozess take; None where the runner is no
    root (the program then runs as the runner). Skips the scenario, naming why, where that user
    cannot reach the session's folder. The one way a scenario runs a program as another user:
    szenario_laden refuses a scenario that switches users itself."""
    if os.geteuid() != 0:
        return None
    os.chmod(s.ordner, 0o1777)
    for o in ("home", "uvo", "laufzeit"):
        os.chown(os.path.join(s.ordner, o), uid, uid)
    # The session's folder must be open to that user all the way down (a
    # TMPDIR only root may enter would keep the program from him).
    ordner = os.path.dirname(os.path.realpath(s.ordner))
    while ordner != os.path.dirname(ordner):
        if not os.stat(ordner).st_mode & 0o001:
            raise Übersprungen("der Ordner %s ist dem Benutzer %d verschlossen: das Programm kann nicht als "
                               "anderer Benutzer laufen (TMPDIR auf einen offenen Ordner setzen)" % (ordner, uid))
        ordner = os.path.dirname(ordner)
    # The libraries the program's copy takes from the build (by its run path
    # into the build folder, which a clone in a folder only root may enter
    # keeps from that user): copied beside it, and s.starten has it find
    # them there first.
    bibliotheken = os.path.join(s.ordner, "bin", "lib")
    if not os.path.isdir(bibliotheken):
        build = os.path.realpath(s.build) + os.sep
        try:
            ldd = subprocess.run(["ldd", os.path.join(s.ordner, "bin", "korvat1610")], capture_output=True,
                                 text=True, check=True).stdout
        except (OSError, subprocess.CalledProcessError) as e:
            raise Übersprungen("ldd kann die Bibliotheken des Programms nicht nennen (%s): es kann nicht als "
                               "anderer Benutzer laufen" % e)
        os.makedirs(bibliotheken)
        for zeile in ldd.splitlines():
            teile = zeile.split("=>")
            pfad = teile[1].split("(")[0].strip() if len(teile) == 2 else ""
            if pfad and os.path.realpath(pfad).startswith(build):
                shutil.copy2(pfad, bibliotheken)
    return Anderer_Benutzer(uid, gruppen)


class Fensterlog:
    """A window of the program other than the main one that writes where its controls are
    (its log beside the main window's, "<log>.<window>"), read as the main window's is."""

    def __init__(self, proc, fenster):
        self.geometrie_log = Fensterlog.pfad(proc, fenster)
        warte(lambda: os.path.exists(self.geometrie_log), "Orte von " + fenster)

    @staticmethod
    def pfad(proc, fenster):
        return proc.geometrie_log + "." + fenster

    def poll(self):
        return None


def gesamtprotokoll_öffnen(s):
    """The program on the sample, its total protocol opened from the print toolbar:
    (the program, the main window's id, the protocol window's id)."""
    proc = s.starten(s.projekt())
    s.hauptfenster(proc)
    haupt = s.hauptfenster_id(proc)
    s.seite_zeigen(proc, 1)
    s.klick(proc, "Print_button")
    return proc, haupt, s.fenster("^Berechnungen$")


def gesamtprotokoll_schließen(s, proc, form):
    """Closes the protocol window with its "Cancel" and ends the program through its menu."""
    s.orte_lesen(form)
    s.klick(form, "Cancel")
    warte(lambda: s.kein_fenster("^Berechnungen$"), "Protokollfenster geschlossen")
    s.seite_zeigen(proc, 1)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")


def ruhig(p):
    """The print dialog composes nothing (its log tells it with every write)."""
    return p.angaben.get("Komposition") == "0"


def drucken_klicken(s, proc):
    """Clicks "Drucken" of the print dialog where the dialog says it stands, once it is shown;
    waits until the dialog has gone."""
    form = Fensterlog(proc, "Druck_Dialog")
    s.log_abwarten(form, lambda p: p.orte.get("Drucken", (0, 0, 0, 0, False))[4], "Knopf Drucken gezeigt")
    s.klick(form, "Drucken")
    warte(lambda: s.kein_fenster("^ Druckerausgabe$"), "Druckdialog geschlossen")


def pdf_druck_starten(s):
    """The program on the sample without a print server ("KORVAT PDF" is the one printer and the
    one offered), shown: (the program, the PDF file to print into beside the project)."""
    s.umgebung["CUPS_SERVER"] = os.path.join(s.ordner, "kein_cups.sock")
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    return proc, os.path.join(os.path.dirname(pfad), "Eingabewerte.PDF")


def protokoll_suchen(s, protokoll, begriff, offen=None):
    """F3 in the protocol window (before any term it opens the search dialog), offen(its id) where
    given, the term typed, Return in the field moves on to "Suchen", a second Return searches."""
    s.xdotool("windowfocus", "--sync", protokoll)
    s.tasten("F3")
    suchen = s.fenster("^ Suchen$")
    if offen:
        offen(suchen)
    s.xdotool("windowfocus", "--sync", suchen)
    s.xdotool("type", "--delay", "20", begriff)
    s.tasten("Return", "Return")


def dateiname_eintippen(s, titel, ziel):
    """Answers the file dialog titled titel with the path ziel typed over its name: the dialog's
    window (a message of the same title may follow it)."""
    dialog = s.fenster("^%s$" % re.escape(titel))
    s.xdotool("windowfocus", "--sync", dialog)
    s.tasten("ctrl+a")
    s.xdotool("type", "--delay", "20", ziel)
    s.tasten("Return")
    return dialog


def dateiname_eingeben(s, titel, ziel):
    """Answers the file dialog titled titel with the path ziel typed over its name; waits until it has gone."""
    dateiname_eintippen(s, titel, ziel)
    muster = "^%s$" % re.escape(titel)
    warte(lambda: s.kein_fenster(muster), "Dateiabfrage '%s' geschlossen" % titel)


def pdf_speichern(s, ziel):
    """Answers the PDF printer's question for its file with ziel; the file's content once it
    stands whole under its name."""
    dateiname_eingeben(s, "Druckausgabe als PDF speichern", ziel)

    def ganz():
        if not os.path.exists(ziel):
            return None
        inhalt = lies(ziel)
        return inhalt if inhalt.startswith(b"%PDF-") and inhalt.rstrip().endswith(b"%%EOF") else None
    return warte(ganz, "vollständige PDF-Datei " + ziel)


def menü_öffnen(s, proc, taste, was):
    """Opens a menu of the menu bar by its key; the menu opens as a window of its own (a window
    that goes meanwhile, such as the splash, does not count)."""
    vorher = set(s.fenster_von(proc))
    s.tasten(taste)
    warte(lambda: set(s.fenster_von(proc)) - vorher, was)


def beenden_über_menü(s, proc):
    # Datei > Beenden: the last entry of the file menu.
    menü_öffnen(s, proc, "alt+d", "Menü Datei")
    s.tasten("Up", "Return")


def datei_abgewiesen(s, pfad, inhalt, grund, strg_s=False):
    """The program started on the project pfad (holding inhalt), which it cannot open: the message
    "Öffnen" naming grund appears (no version question), the program stays usable with a new
    project that does not bear the file's name (strg_s: Ctrl+S saves nothing, "Speichern unter" asks
    for a name and is cancelled), ends without a save question with 0, and the file stays as it was with nothing written beside it."""
    proc = s.starten(pfad)
    antworten(s, "Öffnen", "Return")
    s.hauptfenster(proc)
    if not any(titel == "Öffnen" and grund in text for titel, text in meldungen(proc)):
        raise Fehlschlag("keine Meldung '%s': %r" % (grund, meldungen(proc)))
    if any(titel == "Versionskonflikt" for titel, _ in meldungen(proc)):
        raise Fehlschlag("eine Versionsfrage: %r" % meldungen(proc))
    s.fenster("^- ohne Namen -$")
    seiten_durchblättern(s, proc, zurück_auf=1)
    if strg_s:
        # Nothing changed, Ctrl+S has nothing to save; "Speichern unter"
        # asks for a name, never takes the refused file's.
        s.tasten("ctrl+s")
        menü_öffnen(s, proc, "alt+d", "Menü Datei")
        s.tasten("u")
        antworten(s, "Speichern unter", "Escape")
        s.log_abwarten(proc, lambda p: p.fokus, "Fokus im Hauptfenster nach dem Abbruch")
    # The program went on with a new project nobody changed: the end asks nothing.
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    if any(titel == "Speichern" for titel, _ in meldungen(proc)):
        raise Fehlschlag("eine Frage nach dem Speichern: %r" % meldungen(proc))
    gleich(lies(pfad), inhalt, "abgewiesene Datei")
    for endung in ("XXX", "Protokoll"):
        if os.path.exists(pfad[:-len("Massen")] + endung):
            raise Fehlschlag("neben der abgewiesenen Datei entstand ." + endung)


def mengenliste_zeigen(s, pfad):
    """The program on the project pfad with page 3 shown, its quantity list in view: the process."""
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 3)
    s.sichtbar(proc, "DN", (400, 300))
    return proc


def listenspalten(p):
    """The quantity list's shown columns by their cells in the first row shown, from left to right."""
    return sorted((n for n in p.orte if n.startswith("DN.") and n.count(".") == 1), key=lambda n: p.orte[n][0])


def ganz_in_der_liste(p, spalte):
    """The quantity list's column spalte stands wholly inside the list."""
    gx, _, gb, _, _, _ = p.orte["DN"]
    x, _, b, _, zu_sehen, _ = p.orte[spalte]
    return zu_sehen and gx <= x and x + b <= gx + gb


# A tender of one area with one title and two positions (code page 850): under the sample's mask
# 1122PPP the title 01.02 with the positions 01.02.003 and 01.02.004.
D83_LV = (b"00                          AUFTR-01                          1122PPP    \r\n"
          b"11 1\r\n"
          b"12Kanalbau\r\n"
          b"11 1 2\r\n"
          b"12Erdarbeiten f\x81r Kan\x84le\r\n"
          b"21 1 2 3\r\n"
          b"25Aushub Graben\r\n"
          b"21 1 2 4\r\n"
          b"25Graben verf\x81llen\r\n")


def gaeb90_lv(maske, sätze):
    """A tender as the GAEB 90 rules lay it out (code page 850): record 00 with the mask maske of the
    edition 90, record 01 with its name and date, the records sätze (each from column 1), record 99;
    each of 80 columns, its record number in columns 75-80."""
    zeilen = ([b"00" + b" " * 8 + b"83L" + b" " * 15 + b"AUFTR-01" + b" " * 26 + maske.ljust(9) + b"90",
               b"01" + b"Kanalbau M\x81hlenweg".ljust(40) + b"28.06.90"] + sätze + [b"99"])
    return b"".join(z.ljust(74)[:74] + b"%06d" % (i + 1) + b"\r\n" for i, z in enumerate(zeilen))


def projekt_mit_d83(s, lv=D83_LV):
    """The sample with the tender lv (D83_LV) beside it as its D83 reference file: its path."""
    pfad = s.projekt()
    d83 = os.path.join(os.path.dirname(pfad), "LV.D83")
    with open(d83, "wb") as f:
        f.write(lv)
    inhalt = re.sub(rb"\r\nD83_Datei=[^\r]*\r\n", b"\r\nD83_Datei=" + d83.encode() + b"\r\n", lies(pfad))
    with open(pfad, "wb") as f:
        f.write(inhalt)
    return pfad


def ordnungszahl_spalte_rechts(s, pfad=None):
    """The sample (grouped by nothing; or the project pfad made of it) on page 3 in the list's
    DA11 edit mode, the first
    position-number column beyond the list's right edge current in row 1, line 1's first section:
    the list does not scroll on a click, so the cell is reached by the arrow keys from the last
    column wholly in sight, which scrolls the list to the right. (path, its sections, process,
    the column as the log names it "DN.<key>")."""
    pfad = pfad or s.projekt()
    vorher = abschnitte(lies(pfad))
    gleich(vorher[b"Allgemein"].get(b"Current_Gruppierung"), b"0", "Gruppierung der Beispieldatei")
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    reihe = da11_spalten(s, proc)
    draußen = [n for n in reihe if n.endswith("_OZ") and not ganz_in_der_liste(proc, n)]
    if not draußen:
        raise Fehlschlag("keine Ordnungszahl-Spalte jenseits des rechten Rands der Liste: %r" % reihe)
    spalte = draußen[0]
    zelle_ansteuern(s, proc, reihe, spalte)
    return pfad, vorher, proc, spalte


def picker_mit_f4(s, proc, spalte, *wahl):
    """F2 and F4 in the list's current cell of column spalte (ordnungszahl_spalte_rechts): the
    position picker open and active, the keys wahl pressed in its tree; its window."""
    vor_f2 = proc.stand
    s.tasten("F2")
    s.log_abwarten(proc, lambda p: p.stand > vor_f2 and ganz_in_der_liste(p, spalte),
                   "Editor mit %s ganz in der Liste" % spalte)
    s.tasten("F4")
    picker = s.fenster("^ Ordnungszahlen-Auswahl$")
    s.xdotool("windowfocus", "--sync", picker)
    s.tasten(*wahl)
    return picker


def da11_spalten(s, proc):
    """Page 3 shown, its quantity list switched into the DA11 edit mode: the list's shown columns
    (listenspalten) once its position-number columns are among them."""
    s.seite_zeigen(proc, 3)
    s.sichtbar(proc, "DN", (400, 300))
    vor_modus = proc.stand
    s.klick(proc, "DA11-Bearbeitung")
    s.log_abwarten(proc, lambda p: p.stand > vor_modus and any(n.endswith("_OZ") for n in listenspalten(p)),
                   "Ordnungszahl-Spalten gezeigt")
    return listenspalten(proc)


def zelle_ansteuern(s, proc, reihe, spalte):
    """The quantity list's cell of column spalte (of the shown columns reihe) in the first row made
    current: the last column wholly in sight left of it clicked, then the arrow keys, which scroll
    the list (a click leaves it where it is)."""
    nachbar = max((n for n in reihe[:reihe.index(spalte)] if ganz_in_der_liste(proc, n)),
                  key=lambda n: proc.orte[n][0])
    s.klick(proc, nachbar)
    s.tasten(*(["Right"] * (reihe.index(spalte) - reihe.index(nachbar))))


def ordnungszahlen_gespeichert(s, pfad, vorher, spalte, erwartet):
    """Fails unless the saved file holds the numbers erwartet ({section: number}) in the key of
    the list's column spalte and every other position number of every section as before; and
    unless no editor was left behind by the list's rebuilds."""
    schlüssel = spalte[len("DN."):].encode()
    nachher = abschnitte(lies(pfad))
    for abschnitt, werte in vorher.items():
        for k, w in werte.items():
            if not k.endswith(b"_OZ"):
                continue
            soll = erwartet[abschnitt] if abschnitt in erwartet and k == schlüssel else w
            ist = nachher.get(abschnitt, {}).get(k)
            if ist != soll:
                raise Fehlschlag("[%s] %s: %r statt %r" % (abschnitt.decode("cp1252"), k.decode("cp1252"), ist, soll))
    fehler = lies(os.path.join(s.ordner, "stderr_0.txt"))
    if b"does not belong to this view" in fehler:
        raise Fehlschlag("Qt meldet Editoren, die nicht zur Liste gehören: %r" % fehler[-500:])


def liste_exportieren(s, proc, export, von_unten, name, was):
    """Exports the quantity list shown on page 3 through its context menu: a right click into
    its rows opens the menu at the mouse with no entry chosen, Up von_unten times from its last
    entry and Return. Waits for the one file whose name matches name in the folder export and
    for its hand-over to the desktop; its path."""
    x, y, b, h, _, _ = proc.orte["DN"]
    fenster = len(s.fenster_von(proc))
    s.maus_klick(x + b // 2, y + h // 3, 3)
    warte(lambda: len(s.fenster_von(proc)) > fenster, "Kontextmenü der Liste offen")
    s.bild("Kontextmenü")
    s.tasten(*(["Up"] * von_unten))
    s.tasten("Return")

    def datei():
        namen = [n for n in os.listdir(export) if name.match(n)] if os.path.isdir(export) else []
        return namen[0] if len(namen) == 1 else None
    gefunden = warte(datei, "%s in %s" % (was, export))
    ziel = os.path.join(export, gefunden)
    warte(lambda: ziel in s.geöffnet(), "die %s dem Desktop zum Öffnen gegeben" % was)
    gleich(sorted(os.listdir(export)), [gefunden], "Dateien im Ordner Export")
    return ziel


def speichern_und_beenden(s, proc, pfad):
    """Ctrl+S (done once its backup .XXX stands beside the file), then the end through the menu,
    which asks nothing and ends with 0."""
    s.tasten("ctrl+s")
    warte(lambda: os.path.exists(pfad[:-len("Massen")] + "XXX"), "Sicherung .XXX nach Strg+S")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")


def antworten(s, titel, *tasten):
    """Answers the message box titled titel with keys (its default button has the focus)."""
    meldung = s.fenster("^%s$" % titel)
    s.xdotool("windowfocus", "--sync", meldung)
    s.bild("Meldung " + titel)
    s.tasten(*tasten)
    warte(lambda: s.kein_fenster("^%s$" % titel), "Meldung '%s' geschlossen" % titel)


def meldungen(proc):
    """What the program's messages said, in the order shown: (title, text with its lines joined by
    "\n"), as the main window's message boxes note them beside its log before they show."""
    datei = proc.geometrie_log + ".Meldungen"
    gesehen = []
    if os.path.exists(datei):
        for zeile in lies(datei).decode("utf-8").split("\n"):
            if zeile.startswith("Meldung\t"):
                gesehen.append((zeile[len("Meldung\t"):], []))
            elif zeile.startswith("\t") and gesehen:
                gesehen[-1][1].append(zeile[1:])
    return [(titel, "\n".join(text)) for titel, text in gesehen]


def seiten_durchblättern(s, proc, zurück_auf):
    """Every page once, then back to page zurück_auf."""
    for seite in (1, 2, 3, zurück_auf):
        s.seite_zeigen(proc, seite)


# The entries of the quantity list's grouping list, from the top; "Keine" is chosen at first.
GRUPPIERUNGEN = ["Keine", "Strang", "NW", "DN", "RM", "DN+RM", "Bauteil", "Strang+DN+RM", "Bauteil+DN+RM"]


def gruppierung_wählen(s, proc, eintrag):
    """Groups the quantity list shown on page 3 as a user picks a grouping: a click into the
    list, Down opens it on its chosen entry ("Keine"), Down to eintrag, Return."""
    s.sichtbar(proc, "Gruppierung", (60, 15))
    s.klick(proc, "Gruppierung")
    fenster = len(s.fenster_von(proc))
    s.tasten("Down")
    warte(lambda: len(s.fenster_von(proc)) > fenster, "Auswahlliste der Gruppierung offen")
    s.tasten(*(["Down"] * GRUPPIERUNGEN.index(eintrag)))
    s.tasten("Return")
    warte(lambda: len(s.fenster_von(proc)) == fenster, "Auswahlliste der Gruppierung geschlossen")


def Startseite(inhalt):
    """The page a project file was saved on (its view state)."""
    for zeile in inhalt.split(b"\r\n"):
        if zeile.startswith(b"Current_Tab="):
            return int(zeile.split(b"=")[1])
    return 1


def gleich(a, b, was):
    if a != b:
        if isinstance(a, bytes) and isinstance(b, bytes):
            raise Fehlschlag("%s: %d Bytes weichen ab (%d statt %d Bytes)" % (
                was, sum(x != y for x, y in zip(a, b)) + abs(len(a) - len(b)), len(a), len(b)))
        raise Fehlschlag("%s: %r statt %r" % (was, a, b))


# ---------------------------------------------------------------- helpers of the scenarios

def abschnitte(inhalt):
    """A project file as {section: {key: value}} (Windows-1252 bytes kept as they are)."""
    teile, aktuell = {}, None
    for zeile in inhalt.split(b"\r\n"):
        if zeile.startswith(b"[") and zeile.endswith(b"]"):
            aktuell = teile.setdefault(zeile[1:-1], {})
        elif aktuell is not None and b"=" in zeile:
            k, v = zeile.split(b"=", 1)
            aktuell[k] = v
    return teile


def seite1_zeigen(s, pfad):
    """Starts the program on pfad and shows page 1, the keys in its line list: the process."""
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 1)
    # The page change hands the focus to the line list a moment later.
    s.fokus_abwarten(proc, "Strang_List")
    return proc


def taste(s, proc, tasten, fokus):
    """Keys, then the window's report that the keys go to fokus (a control, or a toolbar's tool)."""
    s.tasten(*tasten)
    s.fokus_abwarten(proc, fokus)


def ganz_gezeigt(p, was):
    """Fails unless the screen shows the control that has the keys in the window of log p wholly:
    its place lies in what its page area, its window and the screen leave of it (the log's
    "Fokus_gezeigt"; a toolbar's tool in what is shown of its toolbar)."""
    if p.fokus not in p.orte or not p.fokus_gezeigt:
        raise Fehlschlag("%s: '%s' ist nicht zu sehen (%r)" % (was, p.fokus, p.fokus_gezeigt))
    x, y, b, h = p.orte[p.fokus][:4]
    gx, gy, gb, gh = p.fokus_gezeigt
    if not (gx <= x and gy <= y and x + b <= gx + gb and y + h <= gy + gh):
        raise Fehlschlag("%s: von '%s' (%dx%d bei %d, %d) zeigt der Bildschirm nur %dx%d bei %d, %d" % (
            was, p.fokus, b, h, x, y, gb, gh, gx, gy))


def tab_weiter(s, p, was, taste="Tab"):
    """Tab (or taste) once in the window of log p: the control the keys went to, once the log names
    it, checked as shown wholly (ganz_gezeigt)."""
    vorher, bisher = p.stand, p.fokus
    s.xdotool("key", taste)
    s.log_abwarten(p, lambda q: q.stand > vorher and q.fokus and q.fokus != bisher, "%s: %s von '%s'" % (
        was, taste, bisher))
    ganz_gezeigt(p, was)
    return p.fokus


def tab_bis(s, p, name, was, schritte=90, taste="Tab"):
    """Tab (or taste) in the window of log p until the keys reach the control name, every control
    on the way shown wholly once the keys reach it."""
    for _ in range(schritte):
        if tab_weiter(s, p, was, taste) == name:
            return
    raise Fehlschlag("%s: %s erreicht '%s' nicht" % (was, taste, name))


def tab_rundgang(s, p, was, schritte=90):
    """Tab from the control that has the keys in the window of log p through every stop round to it
    again, each shown wholly once the keys reach it: the stops in their order."""
    erste = p.fokus
    stopps = [erste]
    for _ in range(schritte):
        if tab_weiter(s, p, was) == erste:
            return stopps
        stopps.append(p.fokus)
    raise Fehlschlag("%s: Tab kommt nach %d Schritten nicht zu '%s' zurück" % (was, schritte, erste))


def dialog_rundgang(s, proc, log, titel, bereit):
    """The dialog titled titel, of log log, just opened: once bereit(its log) holds and it has the
    keys, its frame lies on the screen, Tab goes round through it (each stop shown wholly), then
    Escape closes it. Its stops in their order."""
    fenster = s.fenster("^ ?%s$" % titel)
    form = Fensterlog(proc, log)
    s.log_abwarten(form, lambda p: bereit(p) and p.fokus, titel + " mit Fokus")
    s.im_bildschirm(s.rahmen(fenster), "Der Rahmen von " + titel)
    s.xdotool("windowfocus", "--sync", fenster)
    stopps = tab_rundgang(s, form, titel)
    s.bild(titel)
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^ ?%s$" % titel), titel + " geschlossen")
    return stopps


def seite_über_die_reiter(s, proc, pfeil, seite):
    """From the section page's start manhole, where the sample opens, Shift+Tab past the line
    chooser up to the page tabs, then the arrow key pfeil shows page seite: the keys stay on the
    tabs."""
    s.fokus_abwarten(proc, "A_Schacht_Text")
    taste(s, proc, ["shift+Tab"], "aktueller_Strang")
    taste(s, proc, ["shift+Tab"], "xp_TabStrip")
    vorher = proc.stand
    s.tasten(pfeil)
    s.log_abwarten(proc, lambda p: p.stand > vorher and p.seite == seite and p.fokus == "xp_TabStrip",
                   "Seite %d gezeigt, Fokus auf den Seitenreitern" % seite)


def listenzeile(p):
    """The quantity list's current row and its row count as the status bar shows them on page 3
    ("n von m"): (n, m), or None."""
    m = re.match(r"^(\d+) von (\d+)$", p.texte.get("Text2", ""))
    return (int(m.group(1)), int(m.group(2))) if m else None


def listenzeile_nach(s, proc, taste, wohin, was):
    """Presses taste in page 3's list and waits until the status bar names a row that
    wohin(row before, row now) accepts: the row now."""
    vorher = listenzeile(proc)
    if not vorher:
        raise Fehlschlag("die Statusleiste nennt keine Zeile der Liste: %r" % proc.texte.get("Text2"))
    s.tasten(taste)
    s.log_abwarten(proc, lambda p: listenzeile(p) and wohin(vorher[0], listenzeile(p)[0]),
                   "%s: Zeile %d, dann %s" % (taste, vorher[0], was))
    return listenzeile(proc)[0]


def fokus_halten(proc):
    """Holds the window's focus timer: while the file beside its log stands, the focus a page change
    means is still to come (the log names no "Fokus", and as "Fokus_vorerst" the control that has
    the keys until then), so a scenario can click and type inside that wait."""
    open(proc.geometrie_log + ".Fokus_halten", "w").close()


def fokus_loslassen(proc):
    """Lets the held focus timer tick again (within its 250 ms)."""
    os.remove(proc.geometrie_log + ".Fokus_halten")


def abdeckung_speichern(s, proc, pfad):
    """The cover of the sections to come typed as 0.45 on page 1, left with Enter and saved with
    Ctrl+S; waits for the backup and for the file holding it."""
    s.klick(proc, "Vorgabe_AD_Text")
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", "0.45")
    s.tasten("Return")
    s.tasten("ctrl+s")
    warte(lambda: os.path.exists(pfad[:-len("Massen")] + "XXX"), "Sicherung .XXX nach Strg+S")
    warte(lambda: abschnitte(lies(pfad)).get(b"Parameter-Haltung", {}).get(b"Abdeckung") == b".45",
          "gespeicherte Abdeckung .45")


def länge_tippen(s, proc, text):
    """Types a new length of the section shown on page 2; the field keeps the focus."""
    s.seite_zeigen(proc, 2)
    s.klick(proc, "Länge_Text")
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", text)


def länge_eintippen(s, proc, text):
    """Types a new length of the section shown on page 2 and leaves the field with Enter."""
    länge_tippen(s, proc, text)
    s.tasten("Return")


def gespeicherte_länge(s, pfad, text):
    """Waits for the backup and for the project file holding length text for the first section."""
    warte(lambda: os.path.exists(pfad[:-len("Massen")] + "XXX"), "Sicherung .XXX")
    warte(lambda: abschnitte(lies(pfad)).get(b"Strang_1_Haltung 1", {}).get(b"L\xe4nge") == text.encode(),
          "gespeicherte Haltungslänge " + text)


def batch_gerechnet(s, original, abschnitt, schlüssel, wert):
    """The sample with one key of one section edited in its file, recalculated by a batch run."""
    kopf, rest = original.split(b"[" + abschnitt + b"]\r\n", 1)
    zeilen = rest.split(b"\r\n")
    for i, z in enumerate(zeilen):
        if z.startswith(schlüssel + b"="):
            zeilen[i] = schlüssel + b"=" + wert
            break
    pfad = s.projekt("Batch.Massen", kopf + b"[" + abschnitt + b"]\r\n" + b"\r\n".join(zeilen))
    lauf = s.starten(pfad, "-CALC", geometrie=False)
    gleich(s.ende_abwarten(lauf), EXIT_OK, "Exit-Code der Batch-Rechnung")
    return lies(pfad)


def ingrada_projekt(s, tabelle_weg=None):
    """A project whose INGRADA folder names a database of its own, 40 manholes and 30 sections,
    as the data source SP_SUBPROJECT (without the table tabelle_weg when named): (path of the
    project, the database's manhole names, the first manhole's name in the project)."""
    import glob
    import re
    import sqlite3
    db = os.path.join(s.ordner, "ingrada.sqlite")
    ordner = os.path.join(s.ordner, "ingrada")
    subprocess.run([os.path.join(s.build, "bin", "ingrada_db_schreiben"), db, ordner, "--synthetisch", "40", "30"],
                   check=True, capture_output=True)
    if tabelle_weg:
        with sqlite3.connect(db) as c:
            c.execute("DROP TABLE %s" % tabelle_weg)
    treiber = (glob.glob("/usr/lib/*/odbc/libsqlite3odbc.so") + glob.glob("/usr/lib/*/libsqlite3odbc.so") +
               glob.glob("/usr/lib/odbc/libsqlite3odbc.so"))
    if not treiber:
        raise Fehlschlag("der SQLite-ODBC-Treiber fehlt")
    odbc = os.path.join(s.ordner, "odbc")
    os.makedirs(odbc)
    with open(os.path.join(odbc, "odbcinst.ini"), "w") as f:
        f.write("[SQLite3]\nDriver=%s\n" % treiber[0])
    with open(os.path.join(odbc, "odbc.ini"), "w") as f:
        f.write("[SP_SUBPROJECT]\nDriver=SQLite3\nDatabase=%s\n" % db)
    s.umgebung["ODBCSYSINI"] = odbc
    s.umgebung["ODBCINSTINI"] = "odbcinst.ini"
    s.umgebung["ODBCINI"] = os.path.join(odbc, "odbc.ini")
    with sqlite3.connect(db) as c:
        namen = {r[0] for r in c.execute("SELECT Ident FROM KSch")}
    pfad = s.projekt()
    inhalt = re.sub(rb"\r\nINGRADA_Dir=[^\r]*\r\n", b"\r\nINGRADA_Dir=" + ordner.encode() + b"\r\n", lies(pfad))
    with open(pfad, "wb") as f:
        f.write(inhalt)
    return pfad, namen, abschnitte(inhalt)[b"Strang_1_Schacht 1"][b"Schacht_Beschreibung"]


def ingrada_schacht_gespeichert(pfad, namen, vorher):
    """Fails unless the saved start manhole of the first section is an INGRADA manhole taken
    over the name vorher it had."""
    name = abschnitte(lies(pfad))[b"Strang_1_Schacht 1"][b"Schacht_Beschreibung"]
    if name == vorher or name.decode("cp1252") not in namen:
        raise Fehlschlag("Anfangsschacht %r ist kein INGRADA-Schacht" % name)


# ---------------------------------------------------------------- contrast on the screen

def _leuchtdichte(farbe):
    def kanal(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = farbe
    return 0.2126 * kanal(r) + 0.7152 * kanal(g) + 0.0722 * kanal(b)


def kontrast(a, b):
    """WCAG's contrast ratio of two colours (r, g, b): 1 to 21."""
    la, lb = _leuchtdichte(a), _leuchtdichte(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


class Bildschirmfoto:
    """The whole screen as it shows now (or the part ausschnitt of it: x, y, width, height), read pixel
    by pixel."""

    def __init__(self, s, ausschnitt=None):
        gewollt = tuple(ausschnitt or (0, 0, s.x.breite, s.x.höhe))
        self.daten, (self.x0, self.y0, self.breite, self.höhe) = s.leser.bgrx(*gewollt)
        if (self.x0, self.y0, self.breite, self.höhe) != gewollt:
            raise Fehlschlag("Bildschirmfoto unvollständig: %r liegt nicht ganz im Bildschirm" % (gewollt,))
        # The pixels as numbers, the server's four bytes each (blue in the lowest on this machine's order).
        self.punkte = memoryview(self.daten).cast("I")

    @staticmethod
    def ruhig(s, ausschnitt=None, was="Bildschirm"):
        """A Bildschirmfoto once the screen (or the part ausschnitt of it) stands still (Ruhe): what is
        read is never a window halfway through its drawing."""
        ruhe = Ruhe()

        def steht():
            foto = Bildschirmfoto(s, ausschnitt)
            return foto if ruhe.steht(foto.daten) else None
        return warte(steht, was + " steht still")

    # How far a box may reach beyond the picture, cut off: a scaled window's log rounds its
    # controls' places to the device's pixels on its own (the start picture's version line, a
    # pixel wider than the picture at 150 %).
    RUNDUNG = 2

    def farben(self, rechteck):
        """How many pixels of each colour (r, g, b) the box (x, y, width, height on the screen) holds;
        the box must lie in the picture (up to RUNDUNG): read beside it, it would read what a
        screen too small for the window drew there."""
        x, y, b, h = rechteck
        x, y = x - self.x0, y - self.y0
        r = self.RUNDUNG
        if b <= 0 or h <= 0 or x < -r or y < -r or x + b > self.breite + r or y + h > self.höhe + r:
            raise Fehlschlag("Feld %r liegt nicht im Bild %r" % (rechteck, (self.x0, self.y0, self.breite, self.höhe)))
        x0, y0 = max(0, x), max(0, y)
        b, h = min(self.breite, x + b) - x0, min(self.höhe, y + h) - y0
        x, y = x0, y0
        zählung = collections.Counter()
        for zy in range(y, y + h):
            zählung.update(self.punkte[zy * self.breite + x:zy * self.breite + x + b])
        farben = {}
        for wert, anzahl in zählung.items():
            farbe = pixelfarbe(wert)
            farben[farbe] = farben.get(farbe, 0) + anzahl
        return farben

    def lesbarkeit(self, rechteck):
        """In the box (x, y, width, height on the screen): its background (the colour most of its pixels
        have), the colour in it that stands out most from that, and their contrast ratio."""
        zählung = self.farben(rechteck)
        grund = max(zählung, key=zählung.get)
        schrift = max(zählung, key=lambda f: kontrast(f, grund))
        return grund, schrift, kontrast(grund, schrift)

    def häufigste(self, rechteck, test):
        """The colour most pixels in the box that pass test(colour) have; None where none does."""
        zählung = {f: n for f, n in self.farben(rechteck).items() if test(f)}
        return max(zählung, key=zählung.get) if zählung else None


def pixelfarbe(wert):
    """The colour (r, g, b) of a pixel the X server gave as four bytes blue, green, red, unused, read
    as one number in this machine's byte order."""
    if sys.byteorder == "little":
        return ((wert >> 16) & 255, (wert >> 8) & 255, wert & 255)
    return ((wert >> 8) & 255, (wert >> 16) & 255, wert >> 24)


def farbige_schrift_prüfen(s, foto, felder, ergebnisse):
    """Text of one colour among text of others (red lines in black text): for each box {what: (x, y,
    width, height, least ratio, colour test)}, the colour that most of the box's pixels passing the
    test have (the ink, not the edges smoothed into the ground) against the box's background. Noted
    as lesbar_prüfen notes a box; a box without such pixels fails."""
    for was, (x, y, b, h, mindestens, test) in felder.items():
        grund = foto.lesbarkeit((x, y, b, h))[0]
        tinte = foto.häufigste((x, y, b, h), test)
        if tinte is None:
            raise Fehlschlag("%s: keine Schrift der Farbe im Feld %r" % (was, (x, y, b, h)))
        ergebnisse.append((was, kontrast(grund, tinte), grund, tinte, mindestens))


def lesbar_prüfen(s, foto, felder, ergebnisse):
    """Reads the contrast of each box {what: (x, y, width, height, least ratio)} on the screenshot foto
    and notes it in ergebnisse as (what, ratio, background, text, least ratio)."""
    for was, (x, y, b, h, mindestens) in felder.items():
        grund, schrift, verhältnis = foto.lesbarkeit((x, y, b, h))
        ergebnisse.append((was, verhältnis, grund, schrift, mindestens))


def wie_der_grund_prüfen(s, foto, felder, ergebnisse):
    """What carries no meaning of its own (a separator, an empty corner) takes the colours of the
    surface it stands on: for each {what: (x, y, width, height, most ratio, reference box or None)},
    the colour that stands out most in the box against the box's own background, or with a
    reference box (x, y, width, height) the background of the box against the reference's, differs
    by at most the ratio. Noted in ergebnisse as lesbar_prüfen notes a box, its ratio a bound from
    above."""
    for was, (x, y, b, h, höchstens, bezug) in felder.items():
        grund, schrift, verhältnis = foto.lesbarkeit((x, y, b, h))
        if bezug:
            schrift = foto.lesbarkeit(bezug)[0]
            verhältnis = kontrast(grund, schrift)
        ergebnisse.append((was, verhältnis, grund, schrift, höchstens, True))


WEISS = (255, 255, 255)
# The classic scheme's selection.
AUSWAHL = (0, 102, 204)


def eingaben_prüfen(s, foto, k, titel, ergebnisse, felder=(), schalter=(), knöpfe_rechts=0):
    """What a user types into or ticks stands out in the classic scheme on every desktop: each text
    field or list named in felder has a white ground and its text (where it shows one) reads on it;
    each switch or option button named in schalter has a mark (the square at its left, as tall as
    the control up to 16 pixels) that stands out from the ground around it (LINIE). A field whose
    whole text is selected (the focused one) shows the selection's colour: its text is read. (The fields'
    frames keep the colour the controls are given, 2.5 to 2.9 : 1 on the dialogs' surfaces.)
    knöpfe_rechts: the width of the buttons at the right of the fields (a spin box's), left out.
    Noted as lesbar_prüfen notes a box, the ground's difference from white as a bound from above (at
    most 1.0 : 1, white itself)."""
    for name in felder:
        x, y, b, h = k.ort(name)
        grund, schrift, verhältnis = foto.lesbarkeit((x + 3, y + 3, b - 6 - k.px(knöpfe_rechts), h - 6))
        if grund != AUSWAHL:
            ergebnisse.append(("%s Feld %s weiß" % (titel, name), kontrast(grund, WEISS), grund, WEISS, 1.0, True))
        if verhältnis > 1.0:
            ergebnisse.append(("%s Feld %s Text" % (titel, name), verhältnis, grund, schrift, TEXT))
    for name in schalter:
        x, y, b, h = k.ort(name)
        q = min(h, k.px(16))
        grund, marke, verhältnis = foto.lesbarkeit((x, y + (h - q) // 2, q, q))
        ergebnisse.append(("%s Schalter %s Marke" % (titel, name), verhältnis, grund, marke, LINIE))


def ganzes_fenster(form):
    """The whole window of a window's log, its first line (x, y, width, height)."""
    return next(iter(form.orte.values()))[:4]


def hell_prüfen(s, foto, felder, ergebnisse):
    """The classic scheme's light surfaces on every desktop: the ground of each box {what: (x, y,
    width, height)} differs from white by at most 1.2 : 1 (its face, #f0f0f0, by 1.14). Noted as
    wie_der_grund_prüfen notes a box."""
    for was, kasten in felder.items():
        grund = foto.lesbarkeit(kasten)[0]
        ergebnisse.append((was, kontrast(grund, WEISS), grund, WEISS, 1.2, True))


def lesbarkeit_melden(ergebnisse):
    """Prints every box's contrast; fails naming each box below its least ratio (or above its most,
    wie_der_grund_prüfen)."""
    falsch = []
    for was, verhältnis, grund, schrift, grenze, *von_oben in ergebnisse:
        zeile = "%-45s %5.1f : 1  (Grund #%02x%02x%02x, Schrift #%02x%02x%02x; %s %.1f)" % (
            (was, verhältnis) + grund + schrift + ("höchstens" if von_oben else "mindestens", grenze))
        print(zeile)
        if (verhältnis > grenze) if von_oben else (verhältnis < grenze):
            falsch.append(zeile.strip())
    if falsch:
        raise Fehlschlag("zu wenig Kontrast (oder zu viel, wo der Grund gilt):\n  " + "\n  ".join(falsch))


# The least contrast of a text against what is drawn behind it, and of a line or picture that
# carries meaning (WCAG 2's levels).
TEXT = 4.5
LINIE = 3.0


class Kästen:
    """Boxes around the named controls of a window (the main window, or one that writes its own
    log), as lesbar_prüfen reads them: (x, y, width, height, least ratio). Distances given in the
    window's pixels grow with the screen's density, as its log tells it."""

    def __init__(self, s, fenster):
        self.s, self.fenster = s, fenster
        self.dichte = float(fenster.angaben.get("Dichte", "1"))

    def px(self, v):
        return int(round(v * self.dichte))

    def ort(self, name):
        return self.s.sichtbar(self.fenster, name)[:4]

    def innen(self, name, rand=3, mindestens=TEXT):
        x, y, b, h = self.ort(name)
        return (x + rand, y + rand, b - 2 * rand, h - 2 * rand, mindestens)

    def links_von(self, name, breite, mindestens=TEXT):
        x, y, b, h = self.ort(name)
        return (x - self.px(breite) - 4, y, self.px(breite), h, mindestens)

    def ohne_bild(self, name, links, breite=None):
        # The box's text, without the picture before it.
        x, y, b, h = self.ort(name)
        return (x + self.px(links), y + 2, self.px(breite) if breite else b - self.px(links), h - 4, TEXT)

    def zeile_darunter(self, name):
        # A list's second row: name is a cell of its first.
        x, y, b, h = self.ort(name)
        return (x + 2, y + h + 2, b - 4, h - 4, TEXT)

    def kopf_darüber(self, name, liste=None):
        # A list's heading above the cell name of its first row: the whole heading when the list
        # is named, else its lowest 20 pixels.
        x, y, b, h = self.ort(name)
        oben = self.ort(liste)[1] + 2 if liste else y - self.px(22)
        return (x + 2, oben, b - 4, y - 2 - oben, TEXT)

    def ecke(self, liste, letzte):
        # The empty corner of a list's heading, right of its last column (letzte: a cell of it in
        # the first row) up to the list's edge.
        lx, ly, lb, _ = self.ort(liste)
        x, y, b, _ = self.ort(letzte)
        return (x + b + 2, ly + 3, lx + lb - x - b - 6, y - ly - 6)

    def zwischen(self, links, rechts):
        # The gap between two tools of a toolbar, where a separator stands.
        x, y, b, h = self.ort(links)
        rx = self.ort(rechts)[0]
        return (x + b, y + 2, rx - x - b, h - 4)


def qt_plugin_fehlt(art, datei, paket):
    """Skips the scenario unless Qt 6 finds the plugin datei of its kind art ("styles", ...)."""
    try:
        ordner = [subprocess.run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"], capture_output=True,
                                 text=True, timeout=WARTEZEIT).stdout.strip()]
    except (OSError, subprocess.TimeoutExpired):
        ordner = []
    ordner += glob.glob("/usr/lib/*/qt6/plugins") + ["/usr/lib/qt6/plugins"]
    if not any(o and os.path.exists(os.path.join(o, art, datei)) for o in ordner):
        raise Übersprungen("%s fehlt (Paket %s; tools/install-deps.sh installiert es)" % (datei, paket))


def wie_gnome(s, dunkel=False, dpi=None):
    """The program started as GNOME starts it on X11: Qt takes its platform theme from GTK ("gtk3":
    GTK's colours, fonts and file dialogs) with GTK's theme Adwaita (dunkel: Adwaita:dark), no style
    forced, scaled as GNOME scales, by the X resource Xft.dpi (144 for 150 %, 192 for 200 %).
    Skips where Qt's GTK platform theme is not installed."""
    qt_plugin_fehlt("platformthemes", "libqgtk3.so", "qt6-gtk-platformtheme")
    for name in ("QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"):
        s.umgebung.pop(name, None)
    s.umgebung.update({"XDG_CURRENT_DESKTOP": "GNOME", "QT_QPA_PLATFORMTHEME": "gtk3",
                       "GTK_THEME": "Adwaita:dark" if dunkel else "Adwaita"})
    if dpi:
        if not shutil.which("xrdb"):
            raise Übersprungen("xrdb fehlt (Paket x11-xserver-utils; tools/install-deps.sh installiert es)")
        subprocess.run(["xrdb", "-nocpp", "-merge"], input="Xft.dpi: %d\n" % dpi, text=True, env=s.umgebung,
                       check=True, timeout=WARTEZEIT)


def lesbarkeit_der_fenster(s, stil, farben=None, nur_hauptfenster=False):
    """The program on the sample under the desktop's style stil (as the log names it) and, where
    farben is named, drawn in the desktop's colours ("Desktop") or the classic ones ("klassisch"):
    the text of named controls stands out from what is drawn behind it in every window, each read
    from the screen while it is shown: the start picture; on each page; in the menu bar, an opened
    menu, the toolbars, the print bar and the lists; in the pipe catalogue's window, the print dialog
    and its preview, the protocol window and its search, the line import, the manhole dimensions and
    the section's soil disposal, the about window, a message and the question before the end; the
    print dialog's title panel, an open drop-down list and the printer's settings; page 3's edited
    position-number cell and the position picker with its current node marked. The dialogs' text
    fields and switches as eingaben_prüfen reads them, the surfaces of the windows Qt draws alone
    light. The toolbar's separators and the lists' empty heading corners take the colours of what
    they stand on. Each box's contrast is printed. nur_hauptfenster: the start picture and the main window only
    (a second look at another scale)."""
    # The print dialog offers its own PDF printer only, not the machine's.
    s.umgebung["CUPS_SERVER"] = os.path.join(s.ordner, "kein_cups.sock")
    # The pictures of each window read are kept, not one after every step.
    s.schrittbilder = False
    # The position picker reads its tree from the project's tender.
    pfad = projekt_mit_d83(s)
    andere = s.projekt("Andere Baustelle.Massen")
    proc = s.starten(pfad)
    ergebnisse = []
    _lesbarkeit_startbild(s, proc, ergebnisse)
    s.hauptfenster(proc)
    gleich(proc.angaben.get("Stil", "").lower(), stil.lower(), "Stil des Programms")
    print("Farben des Programms: %s, Dichte %s" % (proc.angaben.get("Farben"), proc.angaben.get("Dichte")))
    if farben:
        gleich(proc.angaben.get("Farben"), farben, "Farben des Programms")
    _lesbarkeit_hauptfenster(s, proc, ergebnisse)
    if not nur_hauptfenster:
        _lesbarkeit_ordnungszahl(s, proc, ergebnisse)
        _lesbarkeit_rohrtypen(s, proc, ergebnisse)
        _lesbarkeit_druckdialog(s, proc, ergebnisse)
        _lesbarkeit_protokoll(s, proc, ergebnisse)
        _lesbarkeit_strang_import(s, proc, andere, ergebnisse)
        _lesbarkeit_haltungsdialoge(s, proc, ergebnisse)
        _lesbarkeit_info(s, proc, ergebnisse)
    if nur_hauptfenster:
        beenden_über_menü(s, proc)
    else:
        # The dialogs changed the project: the end asks whether to save it ("Nein").
        _lesbarkeit_meldung(s, proc, "Speichern", ergebnisse, lambda: beenden_über_menü(s, proc), "Tab", "Return")
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    lesbarkeit_melden(ergebnisse)


def _lesbarkeit_startbild(s, proc, ergebnisse):
    """The start picture, read while it stands (until the main window has loaded): its version line."""
    form = Fensterlog(proc, "Start_Form")
    s.log_abwarten(form, lambda p: "Version_Label" in p.orte, "Startbild gezeigt")
    k = Kästen(s, form)
    bild = k.ort("Start_Form")
    vx, vy, vb, vh = k.ort("Version_Label")

    ruhe = Ruhe()

    def gezeigt():
        # Drawn once the version line's ground is the picture's white, steady (Ruhe).
        foto = Bildschirmfoto(s, bild)
        steht = ruhe.steht(foto.daten)
        return foto if steht and foto.lesbarkeit((vx, vy, vb, vh))[0] == (255, 255, 255) else None
    foto = warte(gezeigt, "Startbild gezeichnet")
    s.bild("Startbild")
    lesbar_prüfen(s, foto, {"Startbild Version": (vx + 2, vy, vb - 4, vh, TEXT)}, ergebnisse)


def _lesbarkeit_hauptfenster(s, proc, ergebnisse):
    """The main window's pages, its menu bar with a menu opened, its toolbars and lists."""
    k = Kästen(s, proc)
    for seite in (1, 2, 3):
        s.seite_zeigen(proc, seite)
        s.gemalt_abwarten(proc, {1: "Vorgabe_AD_Text", 2: "Länge_Text", 3: "DN"}[seite], "Seite %d gezeigt" % seite)
        foto = Bildschirmfoto.ruhig(s)
        s.bild("Seite %d" % seite)
        felder = {}
        if seite == 1:
            ex, ey, eb, eh = k.ort("Ein_Drucken")
            felder = {
                "Menü Datei": k.innen("Menü_Datei", 1),
                "Menü Hilfe": k.innen("Menü_Hilfe", 1),
                "Werkzeug Neu": k.ohne_bild("new_Button", 22),
                "Werkzeug Öffnen": k.ohne_bild("Open_Button", 22),
                "Werkzeug Speichern unter": k.ohne_bild("Save_as_Button", 22),
                "Druckleiste Projektbezogene Ausgabe": (ex + k.px(60), ey - eh + 2, k.px(80), eh - 4, TEXT),
                "Druckleiste Ausdruck Eingabewerte": k.ohne_bild("Ein_Drucken", 60, 80),
                "Druckleiste Berechnungsprotokoll": k.ohne_bild("H_Drucken", 60, 80),
                "Reiter Grundeinstellungen": k.innen("xp_TabStrip.Tab1", 2),
                "Seite 1 Beschriftung Abdeckung": (k.ort("Linie_5")[0], k.ort("Vorgabe_AD_Text")[1],
                                                   k.ort("Vorgabe_AD_Text")[0] - k.ort("Linie_5")[0] - 4,
                                                   k.ort("Vorgabe_AD_Text")[3], TEXT),
                "Seite 1 Feld Abdeckung": k.innen("Vorgabe_AD_Text"),
                "Seite 1 Überschrift Haltungen-Standardwerte": k.innen("Linie_5", 1),
                "Seite 1 Schalter VOB (Text)": k.ohne_bild("VOB_Berechnung", 18),
                "Seite 1 Schalter VOB (Kästchen)": (k.ort("VOB_Berechnung")[0], k.ort("VOB_Berechnung")[1], k.px(16),
                                                    k.ort("VOB_Berechnung")[3], LINIE),
                "Seite 1 Knopf neu": k.innen("Strang_neu"),
                "Seite 1 Strangliste Kopf": k.kopf_darüber("Strang_List.Bezeichnung"),
                "Seite 1 Strangliste Zeile 2": k.zeile_darunter("Strang_List.Bezeichnung"),
            }
            kopf = k.kopf_darüber("Strang_List.Bezeichnung")[:4]
            wie_der_grund_prüfen(s, foto, {
                "Werkzeugleiste Trennstrich": k.zwischen("new_Button", "Open_Button") + (LINIE, None),
                "Seite 1 Strangliste leere Kopfecke": k.ecke("Strang_List", "Strang_List.Bezeichnung") + (
                    LINIE, kopf),
            }, ergebnisse)
        elif seite == 2:
            felder = {
                "Seite 2 Beschriftung Länge": k.links_von("Länge_Text", 140),
                "Seite 2 Feld Länge": k.innen("Länge_Text"),
                "Seite 2 Beschriftung Deckelhöhe": k.links_von("A_Deckelhöhe_Text", 140),
                # Controls at the top of the page: a small screen at 125 % shows only its upper part.
                "Seite 2 Schalter vorgeben": k.ohne_bild("A_Check", 18),
                "Seite 2 Knopf nächste Haltung": k.innen("Vor_Button"),
            }
        else:
            felder = {
                "Seite 3 Liste Kopf NW": k.kopf_darüber("DN.NW"),
                "Seite 3 Liste Zeile 2": k.zeile_darunter("DN.Strang"),
                "Seite 3 Listenleiste Spalten ein-/ausblenden": k.innen("DN_Spalten", 2),
                "Seite 3 Gruppierung": k.innen("Gruppierung"),
            }
        lesbar_prüfen(s, foto, felder, ergebnisse)
    s.seite_zeigen(proc, 1)
    # The menu Datei opened by its key, its first entry marked: the other entries.
    menü_öffnen(s, proc, "alt+d", "Menü Datei")
    s.orte_lesen(proc)
    s.gemalt_abwarten(proc, "End_Menu", "Menü Datei gezeichnet")
    foto = Bildschirmfoto.ruhig(s)
    s.bild("Menü Datei")
    lesbar_prüfen(s, foto, {
        "Menü Datei Öffnen": k.ohne_bild("open_Menu", 30),
        "Menü Datei Speichern unter": k.ohne_bild("save_as_Menu", 30),
        "Menü Datei Beenden": k.ohne_bild("End_Menu", 30),
    }, ergebnisse)
    s.tasten("Escape", "Escape")


def _lesbarkeit_ordnungszahl(s, proc, ergebnisse):
    """Page 3 in the list's DA11 edit mode: the first position-number column's cell in row 1 being
    edited (F2), then the position picker its button opens, with its current node marked; the
    picker left by Escape, the edit by Escape; the list stays in the mode."""
    reihe = da11_spalten(s, proc)
    spalte = next(n for n in reihe if n.endswith("_OZ"))
    zelle_ansteuern(s, proc, reihe, spalte)
    s.orte_lesen(proc)
    vor_f2 = proc.stand
    s.tasten("F2")
    s.log_abwarten(proc, lambda p: p.stand > vor_f2 and ganz_in_der_liste(p, spalte), "Zelle %s bearbeitet" % spalte)
    s.gemalt_abwarten(proc, spalte, "Zelle %s gezeichnet" % spalte)
    foto = Bildschirmfoto.ruhig(s)
    s.bild("Seite 3 Zelle bearbeitet")
    k = Kästen(s, proc)
    # Without the picker's button at the editor's right end.
    eingaben_prüfen(s, foto, k, "Seite 3 bearbeitete Zelle", ergebnisse, felder=(spalte,), knöpfe_rechts=20)
    x, y, b, h = k.ort(spalte)
    s.maus_klick(x + b - 15, y + h // 2)
    titel = "^ Ordnungszahlen-Auswahl$"
    fenster = s.fenster(titel)
    form, foto = _fenster_zeigen(s, proc, "D83_OZ_Form", lambda p: "OZ_Tree" in p.orte, "Ordnungszahlen-Auswahl",
                                 ("OZ_Tree",))
    k = Kästen(s, form)
    tx, ty, tb, th = k.ort("OZ_Tree")
    # The first node, current when the picker opens, marked across the tree; the tree's ground
    # below its rows.
    zeile = (tx + 2, ty + k.px(3), tb // 2, k.px(12))
    baum = foto.lesbarkeit((tx + 2, ty + th // 2, tb - 4, th // 2 - 2))[0]
    markiert = foto.lesbarkeit(zeile)[0]
    lesbar_prüfen(s, foto, {
        "Auswahl markierter Knoten": zeile + (TEXT,),
        "Auswahl Knopf Auswahl": k.innen("Auswahl", 3),
    }, ergebnisse)
    ergebnisse.append(("Auswahl Baum weiß", kontrast(baum, WEISS), baum, WEISS, 1.0, True))
    ergebnisse.append(("Auswahl Markierung", kontrast(markiert, baum), baum, markiert, LINIE))
    s.xdotool("windowfocus", "--sync", fenster)
    s.tasten("Escape")
    warte(lambda: s.kein_fenster(titel), "Auswahl geschlossen")
    s.tasten("Escape")
    s.fokus_abwarten(proc, "DN")
    s.seite_zeigen(proc, 1)


def _innenflächen(s, proc):
    """The inner areas (x, y, width, height) of the program's visible windows, as the X server has them."""
    flächen = set()
    for f in s.fenster_von(proc):
        info = subprocess.run(["xwininfo", "-id", f], env=s.umgebung, capture_output=True, text=True,
                              timeout=WARTEZEIT).stdout
        werte = dict(z.strip().split(": ", 1) for z in info.splitlines() if ": " in z)
        try:
            flächen.add(tuple(int(werte[n]) for n in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                                      "Height")))
        except (KeyError, ValueError):
            pass
    return flächen


def _fenster_zeigen(s, proc, log, bereit, titel, gemalt=()):
    """The log of the program's window log (opened just now) once bereit(log) holds and the window
    stands drawn (the window, and the controls named in gemalt): (the log, a screenshot of the
    window). The log's places are moved to where the X server shows
    the window of the log's size (its first line names the window): a window the window manager
    placed may not know where it stands."""
    form = Fensterlog(proc, log)
    s.log_abwarten(form, bereit, titel)

    # The log is read anew while waiting: a window placed on a scaled screen
    # is placed again once its frame is known, a device pixel smaller, and
    # writes its log again then.
    def gezeigt():
        try:
            s.orte_lesen(form)
        except (OSError, ValueError):
            return None
        if not form.orte or not bereit(form):
            return None
        lb, lh = next(iter(form.orte.values()))[2:4]
        return [f for f in _innenflächen(s, proc) if f[2:] == (lb, lh)]
    fläche = warte(gezeigt, titel + " vom X-Server gezeigt")
    lx, ly, lb, lh = next(iter(form.orte.values()))[:4]
    x, y = min(fläche, key=lambda f: abs(f[0] - lx) + abs(f[1] - ly))[:2]
    form.orte = {n: (o[0] + x - lx, o[1] + y - ly) + tuple(o[2:]) for n, o in form.orte.items()}
    for name in (next(n for n in form.orte if form.orte[n][4]),) + tuple(gemalt):
        s.gemalt_abwarten(form, name, titel + " gezeichnet")
    foto = Bildschirmfoto.ruhig(s, (x, y, lb, lh), titel)
    s.bild(titel)
    return form, foto


def _lesbarkeit_rohrtypen(s, proc, ergebnisse):
    """The pipe catalogue's window, opened from the print bar and closed by "Schließen": its list
    stands on a window in the desktop's colours."""
    s.klick(proc, "Rohrtypen")
    titel = r"Material\.txt$"
    s.fenster(titel)
    form, foto = _fenster_zeigen(s, proc, "Rohrtypen_Form", lambda p: "Mat.NW" in p.orte and "Cancel" in p.orte,
                                 "Rohr-Typen", ("Cancel",))
    k = Kästen(s, form)
    lesbar_prüfen(s, foto, {
        "Rohr-Typen Liste Kopf NW": k.kopf_darüber("Mat.NW", "Mat"),
        "Rohr-Typen Liste Zeile 2": k.zeile_darunter("Mat.NW"),
        "Rohr-Typen Knopf Schließen": k.innen("Cancel"),
    }, ergebnisse)
    hell_prüfen(s, foto, {"Rohr-Typen Fläche": ganzes_fenster(form)}, ergebnisse)
    letzte = max((n for n in form.orte if n.startswith("Mat.") and form.orte[n][4]), key=lambda n: form.orte[n][0])
    lx, _, lb, _ = k.ort("Mat")
    x, _, b, _ = k.ort(letzte)
    if lx + lb - x - b > k.px(12):
        wie_der_grund_prüfen(s, foto, {
            "Rohr-Typen Liste leere Kopfecke": k.ecke("Mat", letzte) + (LINIE, k.kopf_darüber(letzte, "Mat")[:4]),
        }, ergebnisse)
    s.klick(form, "Cancel")
    warte(lambda: s.kein_fenster(titel), "Fenster Rohr-Typen geschlossen")


def _lesbarkeit_druckdialog(s, proc, ergebnisse):
    """The print dialog of the input sheets with its preview, opened from the print bar and closed by
    Escape."""
    s.klick(proc, "Ein_Drucken")
    s.fenster("^ Druckerausgabe$")
    form = Fensterlog(proc, "Druck_Dialog")
    s.log_abwarten(form, lambda p: p.orte.get("Drucken", (0, 0, 0, 0, False))[4] and ruhig(p) and
                   "Tab_Seiten.Tab1" in p.orte, "Druckdialog fertig")
    s.gemalt_abwarten(form, "Drucken", "Druckdialog gezeigt")
    s.gemalt_abwarten(form, "Ausgabe_Größe", "Vorschau gezeichnet")
    foto = Bildschirmfoto.ruhig(s)
    s.bild("Druckdialog")
    k = Kästen(s, form)
    rx, ry, rb, rh = k.ort("R_unten")
    ex, ey, eb, eh = k.ort("Line_Druck-Einstellungen")
    vx, vy, vb, vh = k.ort("Ausgabe_Größe")
    lesbar_prüfen(s, foto, {
        "Druckdialog Überschrift Druck-Einstellungen": (ex + k.px(20), ey, k.px(130), eh, TEXT),
        "Druckdialog Beschriftung Schnittstelle": k.links_von("Port", 90),
        "Druckdialog Feld Schnittstelle": k.innen("Port"),
        # The number, without the spin buttons beside it.
        "Druckdialog Feld Rand unten": (rx + 3, ry + 3, rb - k.px(24), rh - 6, TEXT),
        "Druckdialog Schalter umgekehrte Reihenfolge": k.ohne_bild("umgekehrte_Ausgabe", 18),
        "Druckdialog Knopf Überschriften": k.innen("Überschriften"),
        "Druckdialog Papiergröße": k.innen("Ausgabegröße", 1),
        "Druckdialog Reiter Seite 1": k.innen("Tab_Seiten.Tab1", 2),
        "Druckdialog Knopf Drucken": k.innen("Drucken"),
        # The middle of the sheet in the preview, which its text covers.
        "Druckdialog Vorschau": (vx + vb * 3 // 8, vy + vh * 3 // 8, vb // 4, vh // 4, TEXT),
    }, ergebnisse)
    eingaben_prüfen(s, foto, k, "Druckdialog", ergebnisse, felder=("Port",),
                    schalter=("umgekehrte_Ausgabe", "alle_Seiten", "aktuelle_Seite", "Grenzen_Seite"))
    # Without the buttons at their right: the lists' and the margins' spin buttons.
    eingaben_prüfen(s, foto, k, "Druckdialog", ergebnisse, knöpfe_rechts=24, felder=(
        "Paper", "Bin", "Qualität", "R_links", "R_rechts", "R_oben", "R_unten"))
    _lesbarkeit_überschriften(s, form, ergebnisse)
    _lesbarkeit_liste_offen(s, form, "Paper", ergebnisse)
    _lesbarkeit_druckereigenschaften(s, proc, form, ergebnisse)
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^ Druckerausgabe$"), "Druckdialog geschlossen")


def _lesbarkeit_überschriften(s, form, ergebnisse):
    """The print dialog's title panel, opened by "Überschriften": its four fields and five switches."""
    vorher = form.stand
    s.klick(form, "Überschriften")
    s.log_abwarten(form, lambda p: p.stand > vorher and p.orte.get("Text1", (0, 0, 0, 0, False))[4],
                   "Überschriften gezeigt")
    s.gemalt_abwarten(form, "Text1", "Überschriften gezeichnet")
    foto = Bildschirmfoto.ruhig(s)
    s.bild("Druckdialog Überschriften")
    k = Kästen(s, form)
    eingaben_prüfen(s, foto, k, "Überschriften", ergebnisse, felder=("Text1", "Text2", "Text3", "Text4"),
                    schalter=("Text1_Flag", "Text2_Flag", "Text3_Flag", "Text4_Flag", "Line_Flag"))


def _lesbarkeit_liste_offen(s, form, name, ergebnisse):
    """The drop-down list of the dialog's list control name, opened by a click on its button and
    closed by Escape: its rows below the control (the popup writes no log of its own)."""
    x, y, b, h = Kästen(s, form).ort(name)
    s.maus_klick(x + b - 8, y + h // 2)
    k = Kästen(s, form)
    kasten = (x + 3, y + h + 3, b - 6, k.px(36))

    def offen():
        grund = Bildschirmfoto(s, kasten[:4]).lesbarkeit(kasten[:4])[0]
        return grund == WEISS
    try:
        warte(offen, "Liste %s geöffnet" % name, zeit=min(WARTEZEIT, 10))
    finally:
        foto = Bildschirmfoto.ruhig(s)
        s.bild("Liste %s offen" % name)
    lesbar_prüfen(s, foto, {"Liste %s offen Zeilen" % name: kasten + (TEXT,)}, ergebnisse)
    s.tasten("Escape")


def _lesbarkeit_druckereigenschaften(s, proc, form, ergebnisse):
    """The printer's settings ("…" in the print dialog), closed by Escape: the sheet list, the two
    orientations with their marks."""
    vorher = form.stand
    s.klick(form, "Eigenschaften")
    titel = "^ Druckereigenschaften: "
    fenster = s.fenster(titel)
    eigen, foto = _fenster_zeigen(s, proc, "Drucker_Eigenschaften", lambda p: "Querformat" in p.orte,
                                  "Druckereigenschaften", ("Hochformat", "Querformat"))
    k = Kästen(s, eigen)
    lesbar_prüfen(s, foto, {
        "Druckereigenschaften Papier": k.innen("Papier", 3),
        "Druckereigenschaften Hochformat": k.ohne_bild("Hochformat", 20),
        "Druckereigenschaften Querformat": k.ohne_bild("Querformat", 20),
    }, ergebnisse)
    hell_prüfen(s, foto, {"Druckereigenschaften Fläche": ganzes_fenster(eigen)}, ergebnisse)
    eingaben_prüfen(s, foto, k, "Druckereigenschaften", ergebnisse, schalter=("Hochformat", "Querformat"))
    s.xdotool("windowfocus", "--sync", fenster)
    s.tasten("Escape")
    warte(lambda: s.kein_fenster(titel), "Druckereigenschaften geschlossen")
    s.log_abwarten(form, lambda p: p.stand > vorher and p.fokus != "" and ruhig(p), "Druckdialog wieder bereit")


def _lesbarkeit_protokoll(s, proc, ergebnisse):
    """The protocol window of the current section from the print bar, its search opened by F3 and
    left by Escape; the window closed by "Abbruch"."""
    s.klick(proc, "H_Drucken")
    fenster = s.fenster("^Berechnungen$")
    form, foto = _fenster_zeigen(s, proc, "Berechnung_Form", lambda p: "Berechnung_Text" in p.orte, "Protokoll",
                                 ("Berechnung_Text",))
    k = Kästen(s, form)
    tx, ty, tb, th = k.ort("Berechnung_Text")
    lesbar_prüfen(s, foto, {
        "Protokoll Text": (tx + 2, ty + 2, tb // 2, th // 2, TEXT),
        "Protokoll Werkzeug als Text speichern": k.innen("Speichern", 2),
        "Protokoll Werkzeug Suchen": k.innen("Suchen_Button", 2),
        "Protokoll Knopf Drucken": k.innen("Neu_Drucken", 3),
        "Protokoll Knopf Abbruch": k.innen("Cancel", 1),
    }, ergebnisse)
    # The section's protocol begins with a red line (its road build-up taken as the surface's).
    farbige_schrift_prüfen(s, foto, {
        "Protokoll rote Zeile": (tx + 2, ty + 2, tb // 2, th // 3, TEXT, lambda f: f[0] > 120 and f[0] > 3 * max(f[1:])),
    }, ergebnisse)
    s.xdotool("windowfocus", "--sync", fenster)
    s.tasten("F3")
    s.fenster("^ Suchen$")
    s.xdotool("type", "--delay", "20", "Aushub")
    _dialog_lesen(s, proc, "Suchen_Form", "Suchen", lambda p: "Suchbegriff_Text" in p.orte, lambda k: {
        "Suchen Beschriftung Suchbegriff": k.links_von("Suchbegriff_Text", 70),
        "Suchen Feld Suchbegriff": k.innen("Suchbegriff_Text", 2),
        "Suchen Knopf Abbruch": k.innen("Cancel", 2),
        "Suchen Knopf Suchen": k.innen("OK", 3),
    }, ergebnisse, eingaben={"felder": ("Suchbegriff_Text",)}, schließen=lambda: s.tasten("Escape"))
    warte(lambda: s.kein_fenster("^ Suchen$"), "Suchen geschlossen")
    k = Kästen(s, form)
    s.klick(form, "Cancel")
    warte(lambda: s.kein_fenster("^Berechnungen$"), "Protokollfenster geschlossen")


def strang_import_öffnen(s, proc, andere):
    """Insert in page 1's line list and the project andere named in the file dialog that follows
    (Qt's or the desktop's); returns once the dialog has gone, with its window's id."""
    s.klick(proc, "Strang_List")
    s.tasten("Insert")
    dialog = s.fenster("^ ?Import$")
    s.xdotool("windowfocus", "--sync", dialog)
    s.xdotool("type", "--delay", "20", andere)
    # GTK's dialog may take a Return for the completion of the name typed: another while it stands.
    for versuch in range(3):
        s.tasten("Return")
        try:
            warte(lambda: dialog not in s.fenster_von(proc), "Dateidialog geschlossen",
                  zeit=min(WARTEZEIT, 5) if versuch < 2 else WARTEZEIT)
            return dialog
        except Fehlschlag:
            if versuch == 2:
                raise


def _lesbarkeit_strang_import(s, proc, andere, ergebnisse):
    """The line import from page 1's line list, closed by "Abbruch"."""
    s.orte_lesen(proc)
    s.seite_zeigen(proc, 1)
    strang_import_öffnen(s, proc, andere)
    _dialog_lesen(s, proc, "Import_Form", "Import", lambda p: "Strang_List.Bezeichnung" in p.orte, lambda k: {
        "Import Liste Kopf": k.kopf_darüber("Strang_List.Bezeichnung"),
        "Import Liste Zeile 2": k.zeile_darunter("Strang_List.Bezeichnung"),
        "Import Knopf Abbruch": k.innen("Cancel", 2),
        "Import Knopf importieren": k.innen("Strang_einfuegen", 3),
    }, ergebnisse, ("Strang_einfuegen",))
    warte(lambda: s.kein_fenster("^ ?Import$"), "Fenster Import geschlossen")


def _dialog_lesen(s, proc, log, titel, bereit, felder, ergebnisse, gemalt=(), schließen=None, eingaben=None):
    """The dialog of the log log just opened, read once shown (_fenster_zeigen): the boxes felder(its
    Kästen) gives, and the text fields and switches eingaben names ({"felder": names, "schalter":
    names}, as eingaben_prüfen reads them); closed by schließen(), else by its "Cancel" ("Abbruch")
    with the main window's focus back."""
    form, foto = _fenster_zeigen(s, proc, log, bereit, titel, gemalt)
    lesbar_prüfen(s, foto, felder(Kästen(s, form)), ergebnisse)
    if eingaben:
        eingaben_prüfen(s, foto, Kästen(s, form), titel, ergebnisse, **eingaben)
    if schließen:
        schließen()
        return
    s.klick(form, "Cancel")
    s.log_abwarten(proc, lambda p: p.fokus, "Fokus im Hauptfenster nach " + titel)


def _lesbarkeit_haltungsdialoge(s, proc, ergebnisse):
    """On page 2 the start manhole's dimensions ("vorgeben") and the section's soil disposal
    ("abweichend"), each closed by "Abbruch"; the message about a manhole name already in use."""
    s.orte_lesen(proc)
    s.seite_zeigen(proc, 2)
    s.klick(proc, "A_Check")
    _dialog_lesen(s, proc, "Abmessungen_Form", "Abmessungen", lambda p: "Cancel" in p.orte, lambda k: {
        "Abmessungen Schalter Rechteck-Schacht": k.innen("Control_Caption", 1),
        "Abmessungen Beschriftung Breite": k.innen("Label_0", 1),
        "Abmessungen Feld Breite": k.innen("S_Breite_Text", 3),
        "Abmessungen Beschriftung BW-Höhe": k.innen("Label_2", 1),
        "Abmessungen Feld BW-Höhe": k.innen("S_Höhe_Text", 3),
        "Abmessungen Knopf Abbruch": k.innen("Cancel", 3),
        "Abmessungen Knopf Speichern": k.innen("OK", 4),
    }, ergebnisse, eingaben={"felder": ("S_Breite_Text", "S_Höhe_Text", "S_WD_Text", "S_zT_Text"),
                             "schalter": ("S_Rechteck_Check",)})
    s.klick(proc, "DP_H_Check")
    _dialog_lesen(s, proc, "DP_H_Form", "Bodendeponie", lambda p: "Cancel" in p.orte, lambda k: {
        "Bodendeponie Überschrift Gesamt-Aushub": k.innen("DP_Linie_1", 1),
        "Bodendeponie Schalter Hauptaushub": k.ohne_bild("DP_HV", 22),
        "Bodendeponie Feld Hauptaushub": k.innen("DP_HV_Prozent", 3),
        "Bodendeponie Knopf Abbruch": k.innen("Cancel", 3),
        "Bodendeponie Knopf Speichern": k.innen("OK", 4),
    }, ergebnisse, eingaben={
        "felder": tuple("DP_%s_Prozent" % a for a in ("SA", "HV", "LZ", "BV", "S_SA", "S_AS", "S_SS", "S_FS")),
        "schalter": tuple("DP_" + a for a in ("GA", "TM", "SA", "HV", "LZ", "BV", "S_SA", "S_AS", "S_SS", "S_FS"))})
    # The end manhole named like the start manhole: the page refuses the name with a message.
    s.klick(proc, "E_Schacht_Text")
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", "SW 101")
    _lesbarkeit_meldung(s, proc, "Schachtbezeichnung", ergebnisse, lambda: s.tasten("Tab"), "Return")
    s.seite_zeigen(proc, 1)


def _lesbarkeit_meldung(s, proc, titel, ergebnisse, auslösen, *tasten):
    """The message box titled titel that auslösen() brings: its text and its buttons; answered by
    tasten."""
    log = Fensterlog.pfad(proc, "QMessageBox")
    if os.path.exists(log):
        os.remove(log)
    auslösen()
    box = s.fenster("^%s$" % titel)
    form, foto = _fenster_zeigen(s, proc, "QMessageBox", lambda p: "qt_msgbox_label" in p.orte, "Meldung " + titel)
    k = Kästen(s, form)
    lesbar_prüfen(s, foto, {
        "Meldung %s Text" % titel: k.innen("qt_msgbox_label", 0),
        "Meldung %s Knöpfe" % titel: k.innen("qt_msgbox_buttonbox", 0),
    }, ergebnisse)
    hell_prüfen(s, foto, {"Meldung %s Fläche" % titel: ganzes_fenster(form)}, ergebnisse)
    s.xdotool("windowfocus", "--sync", box)
    s.tasten(*tasten)
    warte(lambda: s.kein_fenster("^%s$" % titel), "Meldung '%s' geschlossen" % titel)


def _lesbarkeit_info(s, proc, ergebnisse):
    """The about window from the menu Hilfe, closed by Escape."""
    menü_öffnen(s, proc, "alt+h", "Menü Hilfe")
    s.tasten("Up", "Return")
    titel = "^ Informationen über KORVAT 1610"
    fenster = s.fenster(titel)
    # (The picture above is the about picture's file, its title drawn into it.)
    _dialog_lesen(s, proc, "Info", "Informationen", lambda p: "Programm_Autor" in p.orte, lambda k: {
        "Informationen Überschrift": k.innen("Caption_", 0),
        "Informationen Beschriftung Programm": k.links_von("Programm_Name", 120),
        "Informationen Feld Programm": k.innen("Programm_Name", 3),
        "Informationen Feld Version": k.innen("Programm_Version", 3),
        "Informationen Knopf KORVAT 1610": k.innen("Internet", 3),
        "Informationen Knopf Schließen": k.innen("Cancel", 3),
    }, ergebnisse, eingaben={"felder": ("Programm_Name", "Programm_Version", "Programm_Autor")}, schließen=lambda: (s.xdotool("windowfocus", "--sync", fenster), s.tasten("Escape")))
    warte(lambda: s.kein_fenster(titel), "Informationen geschlossen")


# The scenarios' folder: szenarien/ beside this file (the runner's own tests plant theirs elsewhere).
SZENARIEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "szenarien")


def szenarien(ordner=SZENARIEN):
    """The scenarios: one module per file in the folder, its function szenario(s)."""
    return sorted(n[:-3] for n in os.listdir(ordner) if n.endswith(".py") and not n.startswith("_"))


# What in a scenario's text starts a program as another user in a way of its
# own. The one way is als_anderer_benutzer's, which copies the program's
# libraries and skips, naming why, where that user is shut out (a scenario's
# own way once ended with 127 from a clone only root may enter).
EIGENER_BENUTZERWECHSEL = re.compile(r"\b(user|group|extra_groups|preexec_fn)\s*=|[\"'](user|group|extra_groups)[\"']\s*:"
                                     r"|\b(set(e|re|res)?[ug]id|setgroups)\s*\(|\b(runuser|sudo|setpriv)\b")


def szenario_laden(name, ordner=SZENARIEN):
    # The scenario modules import this file as korvat_e2e: let them find the
    # running copy, so that Fehlschlag is one class. A scenario is a module
    # of its folder's package (szenarien.<name>), as the others import it.
    sys.modules.setdefault("korvat_e2e", sys.modules[__name__])
    ordner = os.path.abspath(ordner)
    if os.path.dirname(ordner) not in sys.path:
        sys.path.insert(0, os.path.dirname(ordner))
    modul = importlib.import_module(os.path.basename(ordner) + "." + name)
    with open(modul.__file__, encoding="utf-8") as f:
        treffer = EIGENER_BENUTZERWECHSEL.search(f.read())
    if treffer:
        raise Fehlschlag("das Szenario %s wechselt den Benutzer selbst (%r): nur über als_anderer_benutzer"
                         % (name, treffer.group(0)))
    return modul


def kindprozesse():
    """The ids of the processes this one started that still run (read from /proc)."""
    kinder = []
    for eintrag in os.listdir("/proc"):
        try:
            with open("/proc/%s/stat" % eintrag) as f:
                eltern = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            continue
        if eltern == os.getpid():
            kinder.append(int(eintrag))
    return kinder


class Wache:
    """The watchdog of one scenario on one screen: once the scenario has taken grenze seconds, as
    an idle machine counts them, it counts as hung. The watchdog then names the scenario, the time
    and the load it met and the line the scenario stood at, closes the session (keeping its
    pictures, as a failure does: the last shows the screen as it hung) and ends the run with 1. A
    scenario stuck where no wait of its own ends it (a process that never answers) is told so too,
    long before CTest's limit, which leaves room for this bound on a loaded machine."""

    def __init__(self, titel, grenze):
        self.titel, self.s = titel, None
        self.haupt = threading.main_thread()
        self.gefeuert = threading.Event()
        self.wächter = lastuhr.Wächter(grenze, self.hängt)

    def hängt(self, uhr):
        self.gefeuert.set()
        rahmen = sys._current_frames().get(self.haupt.ident)
        stapel = traceback.extract_stack(rahmen) if rahmen else []
        # Where the scenario stood: the frames of Python's own library below it left out.
        bibliothek = os.path.dirname(os.__file__) + os.sep
        while stapel and stapel[-1].filename.startswith(bibliothek):
            stapel.pop()
        stand = "".join(traceback.format_list(stapel[-4:]))
        print("FEHLER %s: hängt: nach %d s nicht fertig, %d s, wie eine ruhige Maschine sie zählt (Grenze %d s; "
              "%s). Es stand bei:\n%s" % (self.titel, uhr.wandsekunden(), uhr.ruhige_sekunden(), self.wächter.grenze,
                                           last_gemessen(uhr), stand), flush=True)
        try:
            if self.s:
                self.s.schließen(False)
        finally:
            # What a session not yet whole had started (its X server, while it started) ends too.
            for kind in kindprozesse():
                try:
                    os.kill(kind, 9)
                except OSError:
                    pass
            sys.stdout.flush()
            os._exit(1)

    def stop(self):
        """Ends the watch. Where it has fired, the scenario came here only as the watchdog ended its
        session: this waits for the watchdog, which ends the run, so the scenario tells nothing more."""
        self.wächter.stop()
        if self.gefeuert.is_set():
            threading.Event().wait()


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("--build", required=True)
    a.add_argument("--scenario", action="append")
    a.add_argument("--szenarien", default=SZENARIEN, help="the scenarios' folder (default: %(default)s)")
    a.add_argument("--out", default=None, help="screenshots of failing scenarios (default: BUILD/e2e)")
    a.add_argument("--ohne-fenstermanager", action="store_true", help="an X server without a window manager")
    a.add_argument("--bildschirm", default=None, help="the screen size, e.g. 1366x768 (default: the scenario's "
                   "sizes, else %s)" % BILDSCHIRM)
    args = a.parse_args()
    for name in args.scenario or ():
        if name not in szenarien(args.szenarien):
            a.error("argument --scenario: invalid choice: %r (choose from %s)" % (
                name, ", ".join(szenarien(args.szenarien))))
    werkzeuge = ("Xvfb", "xdotool", "import") + (() if args.ohne_fenstermanager else ("openbox",))
    for werkzeug in werkzeuge:
        if not shutil.which(werkzeug):
            print("übersprungen: %s fehlt (tools/install-deps.sh installiert es)" % werkzeug)
            return SKIP
    ausgabe = args.out or os.path.join(args.build, "e2e")
    fehler = 0
    übersprungen = 0
    namen = args.scenario or szenarien(args.szenarien)
    for name in namen:
        try:
            modul = szenario_laden(name, args.szenarien)
        except Fehlschlag as e:
            print("FEHLER %s: %s" % (name, e))
            fehler += 1
            continue
        offen = getattr(modul, "OFFEN", None)
        if offen:
            # A story the program does not pass yet: reported as skipped with its reason.
            print("übersprungen: %s: %s" % (name, offen))
            übersprungen += 1
            continue
        bildschirme = [args.bildschirm] if args.bildschirm else list(getattr(modul, "BILDSCHIRME", [BILDSCHIRM]))
        for bildschirm in bildschirme:
            titel = name if len(bildschirme) == 1 else "%s (%s)" % (name, bildschirm)
            wache = Wache(titel, SPIELRAUM * max(GRUNDDAUER, getattr(modul, "DAUER", GRUNDDAUER)))
            s = wache.s = Sitzung(os.path.abspath(args.build), name if len(bildschirme) == 1 else name + "_" + bildschirm,
                                  ausgabe, not args.ohne_fenstermanager, bildschirm)
            bestanden = False
            try:
                try:
                    modul.szenario(s)
                finally:
                    wache.stop()
                bestanden = True
                print("bestanden: %s" % titel)
            except Fehlschlag as e:
                print("FEHLER %s: %s" % (titel, e))
                fehler += 1
            except Übersprungen as e:
                print("übersprungen: %s: %s" % (titel, e))
                übersprungen += 1
                bestanden = True  # no screenshots to keep
            finally:
                s.schließen(bestanden)
    if fehler:
        return 1
    return SKIP if übersprungen == len(namen) else 0


if __name__ == "__main__":
    sys.exit(main())
