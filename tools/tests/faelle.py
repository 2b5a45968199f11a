"""What the planted-case tests share (tools/tests/*-test.py).

Their cases run side by side and their outputs are printed in the order of
the cases. A case costs what its compile costs and little more: one process
a compile, none a check, which runs in this process (a shell's line of small
tools around each case cost more than the check it planted, where starting a
process is dear). Every compile has a limit counted as an idle machine
spends it (tools/lastuhr.py), every check one as the most loaded machine
lastuhr counts with would spend it, so a loaded machine makes a test slower,
never failed, and a hang is told as one. A test's compiles share one
precompiled header of the system's headers they read.
"""
import concurrent.futures
import contextlib
import faulthandler
import importlib.util
import io
import os
import re
import signal
import subprocess
import sys

WERKZEUGE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, WERKZEUGE)
import einheit_befehl  # noqa: E402
import lastuhr  # noqa: E402

# At most four compiles at once, which the compiling tests' PROCESSORS tells
# ctest (the top-level CMakeLists.txt), so that ctest counts what they take.
JOBS = min(4, lastuhr.kerne())


def ordner(argv, *namen):
    """The folders a test is called with (namen: SOURCE_DIR, BUILD_DIR),
    absolute; a wrong call ends it with its usage and 2."""
    if len(argv) != len(namen) + 1:
        print("usage: %s %s" % (os.path.basename(argv[0]), " ".join(namen)), file=sys.stderr)
        sys.exit(2)
    return [os.path.abspath(a) for a in argv[1:]]


def begrenzt(sekunden, befehl, **kw):
    """Runs befehl with a limit of sekunden as an idle machine counts them.
    (exit code, what it wrote); exit code None for a hang, which its output
    then tells, with the load it met."""
    uhr = lastuhr.Uhr()
    p = subprocess.Popen(befehl, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True, **kw)
    while True:
        try:
            aus, _ = p.communicate(timeout=1)
            return p.returncode, aus.decode(errors="replace")
        except subprocess.TimeoutExpired:
            if uhr.ruhige_sekunden() <= sekunden:
                continue
        os.killpg(p.pid, signal.SIGKILL)
        aus, _ = p.communicate()
        return None, aus.decode(errors="replace") + (
            "HANG: %s did not end within %d s as an idle machine counts them (%.0f s; load per core %.1f on "
            "average, %.1f at most, on %d cores)\n" % (os.path.basename(befehl[0]), sekunden, uhr.wandsekunden(),
                                                      uhr.mittlere_last(), uhr.höchste_last, lastuhr.kerne()))


def skript(pfad):
    """A check's script as a module, whose main runs in this process."""
    name = os.path.splitext(os.path.basename(pfad))[0].replace("-", "_")
    spec = importlib.util.spec_from_file_location(name, pfad)
    modul = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(modul)
    return modul


def aufrufen(modul, *argumente, ordner=None, sekunden=30):
    """modul's main as its command line calls it, in ordner: (exit code,
    what it printed). Only from the main thread: it takes the process's
    standard output and folder for the call. Past its limit the test ends
    with where each thread stood (faulthandler, which needs no Python to
    run: a check caught in a regular expression holds the interpreter, so
    no clock of lastuhr's could count): the limit is sekunden as the most
    loaded machine lastuhr counts with would take them, so that a load
    never ends a check that an idle machine would have let end."""
    aus = io.StringIO()
    vorher = os.getcwd()
    sys.stderr.flush()
    faulthandler.dump_traceback_later(sekunden * lastuhr.HÖCHSTENS, exit=True, file=sys.__stderr__)
    with contextlib.redirect_stdout(aus), contextlib.redirect_stderr(aus):
        try:
            if ordner:
                os.chdir(ordner)
            rc = modul.main([modul.__file__, *argumente])
        except SystemExit as e:
            rc = e.code
        finally:
            faulthandler.cancel_dump_traceback_later()
            os.chdir(vorher)
    return rc, aus.getvalue()


class Fälle:
    """The cases of a test: compiles side by side (nebenher), checks here
    one after the other (hier); each case answers "" or what failed."""

    def __init__(self):
        self.pool = concurrent.futures.ThreadPoolExecutor(JOBS)
        self.antworten = []

    def nebenher(self, fall, *argumente):
        self.antworten.append(self.pool.submit(fall, *argumente))

    def hier(self, fall, *argumente):
        f = concurrent.futures.Future()
        f.set_result(fall(*argumente))
        self.antworten.append(f)

    def ende(self):
        """Prints what failed, in the order of the cases; True when nothing did."""
        gut = True
        for f in self.antworten:
            text = f.result()
            if text:
                print(text.rstrip("\n"))
                gut = False
        self.pool.shutdown()
        return gut


def tabelle(text, felder):
    """The rows of a table of cases: each line's felder fields, split at |
    (the last takes the rest; missing ones empty), blank lines passed over."""
    return [(z.split("|", felder - 1) + [""] * felder)[:felder] for z in text.splitlines() if z.strip()]


def ausgeschrieben(text):
    """A case's text with the escapes it is written with: \\n a new line,
    \\t a tab, \\\\ a backslash; any other backslash stays."""
    return re.sub(r"\\([nt\\])", lambda m: {"n": "\n", "t": "\t", "\\": "\\"}[m.group(1)], text)


def ersetzen(text, ausdruck):
    """sed's s/^LINE$/NEW/ on text: every line that is LINE (\\& an &, \\/ a
    /) becomes NEW (& the line, \\& an &, \\n a new line). None when the
    expression is not of that form."""
    m = re.fullmatch(r"s/\^((?:[^/\\]|\\.)*)\$/((?:[^/\\]|\\.)*)/", ausdruck)
    if not m:
        return None
    zeile = re.sub(r"\\(.)", r"\1", m.group(1))
    neu = re.sub(r"\\(.)|&", lambda t: "\n" if t.group(1) == "n" else t.group(1) or zeile, m.group(2))
    return "".join(neu + z[len(z.rstrip("\n")):] if z.rstrip("\n") == zeile else z
                   for z in text.splitlines(keepends=True))


def lesen(pfad):
    with open(pfad, encoding="utf-8") as f:
        return f.read()


def schreiben(pfad, text):
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "w", encoding="utf-8") as f:
        f.write(text)


def befehl_von(build, quelle, bündel=False):
    """The command that compiles quelle as the build does (tools/einheit_befehl.py)
    and, with bündel, the bundle's file; ([], None) when none does."""
    import json
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        einträge = json.load(f)
    for e in einträge:
        if e["file"] == quelle:
            return einheit_befehl.befehl(e, e["file"]), e["file"]
    for e, quellen in einheit_befehl.bündel_quellen(einträge):
        if quelle in quellen:
            return einheit_befehl.befehl(e, e["file"]), e["file"]
    return [], None


def vorab_kopf(ordner, datei, befehl, src, build):
    """The system's headers that datei's own includes name, precompiled with
    befehl into ordner/vor.h.gch; the options that take it (none when it
    does not compile). Each case's compile then reads Qt's and the library's
    headers once instead of again: they are most of its time. They come
    before the file's own includes, which only skip them again."""
    rc, aus = begrenzt(300, befehl + ["-E", "-H", "-o", os.devnull, datei])
    if rc != 0:
        return []
    köpfe, eigen, gesehen = [], {}, set()
    for z in aus.splitlines():
        m = re.match(r"(\.+) (\S+)$", z)
        if not m:
            continue
        tiefe, pfad = len(m.group(1)), m.group(2)
        eigen[tiefe] = pfad.startswith(src + "/") or pfad.startswith(build + "/")
        if not eigen[tiefe] and (tiefe == 1 or eigen.get(tiefe - 1)) and pfad not in gesehen:
            gesehen.add(pfad)
            köpfe.append('#include "%s"\n' % pfad)
    if not köpfe:
        return []
    kopf = os.path.join(ordner, "vor.h")
    schreiben(kopf, "".join(köpfe))
    rc, _ = begrenzt(300, befehl + ["-x", "c++-header", kopf, "-o", kopf + ".gch"])
    return ["-include", kopf] if rc == 0 else []
