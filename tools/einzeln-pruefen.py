#!/usr/bin/env python3
"""Every source of a bundled build compiles alone: it includes what it uses
and does not lean on a neighbour of its bundle, and every header includes
what it uses. Each is compiled by itself with its bundle's flags, to syntax
only.

All of them alone cost nearly as much as the build without bundles, so the
test checks only what changed since the commit tools/einzeln-geprueft names,
at which all of them compiled alone: each changed source, and each changed
header in a unit of its own, with the flags of its source of the same name,
else of the nearest source that includes it however spelled (through other
headers too), else of a source beside it; a header none of these gives
flags to fails. It misses a source unchanged since that commit
that leaned on what a changed header included then; --alle finds it, and
only --alle --merken (on a clean tree, all compiled) moves the mark.

A header whose source of the same name is compiled too, and includes it
before anything else, is compiled within that source: the source's compile
begins with the very unit the header's own would be, so one compiler does
both. (No header is precompiled for the compiles: a shared one would stand
before each file and hide the very include a file lacks.)

The compiles run side by side, as many as the cores this process may use.
Each may take GRENZE seconds as an idle machine counts them (tools/lastuhr.py:
on a loaded machine up to six times as many); one that takes longer is
ended and told as hung, with the load it met. So the check's whole time
follows its files, its cores and their load, and a fixed limit above it
(CTest's) is a last resort only.

Usage: einzeln-pruefen.py SOURCE_DIR BUILD_DIR [--alle [--merken]] [-j N]
Exit 0 when each compiles (or the build has no bundles: KORVAT_BUENDEL=OFF
compiles each alone already), 1 naming each that does not, 2 when the build
cannot be read, 77 when the tree has no history back to the mark (a copy
without git, a shallow clone): nothing is checked then.
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lastuhr  # noqa: E402
from einheit_befehl import befehl, bündel_quellen  # noqa: E402

MARKE = os.path.join("tools", "einzeln-geprueft")
# A file's compile to syntax only takes seconds on an idle machine; one that
# takes this long (as an idle machine counts) has hung. (Its test sets less.)
GRENZE = float(os.environ.get("KORVAT_EINZELN_GRENZE", "300"))


def git(wurzel, *argumente):
    r = subprocess.run(["git", "-C", wurzel, *argumente], capture_output=True, text=True)
    return r.stdout if r.returncode == 0 else None


def geändert(wurzel):
    """The files changed since the mark, the working tree's included, or None."""
    try:
        with open(os.path.join(wurzel, MARKE), encoding="utf-8") as f:
            marke = f.read().split()[0]
    except (OSError, IndexError):
        return None
    if git(wurzel, "cat-file", "-e", marke + "^{commit}") is None:
        return None
    seit = git(wurzel, "diff", "--name-only", "--diff-filter=d", marke)
    neu = git(wurzel, "ls-files", "--others", "--exclude-standard")
    if seit is None or neu is None:
        return None
    return {os.path.join(wurzel, p) for p in (seit + neu).split()}


def lesen(datei):
    try:
        with open(datei, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def baum(wurzel):
    """The tree's files but build folders, hidden ones and tools/ (the
    checks' planted trees)."""
    for ordner, unter, dateien in os.walk(wurzel):
        unter[:] = [u for u in unter if not u.startswith(".") and not (ordner == wurzel and u == "tools")
                    and not os.path.exists(os.path.join(ordner, u, "CMakeCache.txt"))]
        yield from (os.path.join(ordner, d) for d in dateien)


EINBINDUNG = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
# A file's text up to its first directive or code: blank lines and comments.
VORSPANN = re.compile(r'(?:\s+|//[^\n]*|/\*.*?\*/)*', re.S)


def eingebunden(wurzel, datei, name):
    """The file an #include "name" in datei reads: from the source root, else beside datei; None."""
    for kandidat in (os.path.join(wurzel, name), os.path.join(os.path.dirname(datei), name)):
        if os.path.isfile(kandidat):
            return os.path.normpath(kandidat)
    return None


def zuerst_eingebunden(wurzel, quelle):
    """The header the source includes before any other directive or code, or None."""
    text = lesen(quelle)
    m = EINBINDUNG.match(text, VORSPANN.match(text).end())
    return eingebunden(wurzel, quelle, m.group(1)) if m else None


def einbindungen(wurzel):
    """Each header of the tree with the files that include it, however
    spelled: from the source root or beside the including file."""
    einbinder = {}
    for datei in baum(wurzel):
        if not datei.endswith((".h", ".cpp")):
            continue
        for m in EINBINDUNG.finditer(lesen(datei)):
            kandidat = eingebunden(wurzel, datei, m.group(1))
            if kandidat:
                einbinder.setdefault(kandidat, set()).add(datei)
    return einbinder


def flaggen_für(kopf, quellen, einbinder):
    """The flags a header is compiled alone with: those of its source of
    the same name, else of the nearest source that includes it (through
    other headers too), else of a source beside it; None if none."""
    mit = quellen.get(kopf[:-2] + ".cpp")
    if mit is not None:
        return mit
    gesehen, stufe = {kopf}, [kopf]
    while stufe:
        nächste = sorted({e for k in stufe for e in einbinder.get(k, ()) if e not in gesehen})
        treffer = [q for q in nächste if q in quellen]
        if treffer:
            return quellen[treffer[0]]
        gesehen.update(nächste)
        stufe = [k for k in nächste if k.endswith(".h")]
    daneben = sorted(q for q in quellen if os.path.dirname(q) == os.path.dirname(kopf))
    return quellen[daneben[0]] if daneben else None


def main(argv):
    argumente = [a for a in argv[1:]]
    alle, merken = "--alle" in argumente, "--merken" in argumente
    jobs = len(os.sched_getaffinity(0))
    if "-j" in argumente:
        i = argumente.index("-j")
        jobs = int(argumente[i + 1])
        del argumente[i:i + 2]
    argumente = [a for a in argumente if a not in ("--alle", "--merken")]
    if len(argumente) != 2 or any(a.startswith("-") for a in argumente) or (merken and not alle):
        print("usage: einzeln-pruefen.py SOURCE_DIR BUILD_DIR [--alle [--merken]] [-j N]", file=sys.stderr)
        return 2
    wurzel, build = (os.path.abspath(a) for a in argumente)
    try:
        with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
            einträge = json.load(f)
    except (OSError, ValueError) as e:
        print("einzeln-pruefen: cannot read the build's commands: %s" % e, file=sys.stderr)
        return 2
    if merken and git(wurzel, "status", "--porcelain") != "":
        print("einzeln-pruefen: --merken marks a commit: the tree has changes not committed", file=sys.stderr)
        return 2

    quellen = {}
    for e, dateien in bündel_quellen(einträge):
        for q in dateien:
            quellen[q] = (e["directory"], befehl(e, e["file"]))
    if not quellen:
        print("einzeln-pruefen: %s has no bundles; each source is compiled alone there" % build)
        return 0

    if alle:
        nur = None
    else:
        nur = geändert(wurzel)
        if nur is None:
            print("einzeln-pruefen: %s has no history back to the commit %s names: nothing checked" % (wurzel, MARKE))
            return 77
    aufträge = [(v, t + ["-fsyntax-only", q], [q]) for q, (v, t) in sorted(quellen.items())
                if nur is None or q in nur]
    # A header is compiled as a unit that includes only it, with the flags
    # of its source of the same name, or else of a source that includes it;
    # within that source's compile where the source includes it first.
    # The checks' planted trees under tools/ are no headers of the build.
    planted = os.path.join(wurzel, "tools") + os.sep
    köpfe = sorted(p for p in (nur if nur is not None else baum(wurzel))
                   if p.endswith(".h") and os.path.isfile(p) and not p.startswith(planted))
    mit_quelle = {zuerst_eingebunden(wurzel, a[2][0]): a for a in aufträge}
    ohne_flaggen = []
    if köpfe:
        einbinder = einbindungen(wurzel)
    for k in köpfe:
        quelle = mit_quelle.get(k)
        if quelle is not None and quelle[2][0] == k[:-2] + ".cpp":
            quelle[2].append(k)
            continue
        mit = flaggen_für(k, quellen, einbinder)
        if mit is None:
            ohne_flaggen.append(k)
        else:
            aufträge.append((mit[0], mit[1] + ["-fsyntax-only", "-x", "c++", "-include", k, "/dev/null"], [k]))

    def übersetzen(auftrag):
        verzeichnis, teile, dateien = auftrag
        uhr = lastuhr.Uhr()
        with subprocess.Popen(teile, cwd=verzeichnis, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                              errors="replace") as p:
            while True:
                try:
                    return dateien, p.communicate(timeout=1)[1], p.returncode, uhr
                except subprocess.TimeoutExpired:
                    if uhr.ruhige_sekunden() > GRENZE:
                        p.kill()
                        return dateien, p.communicate()[1], None, uhr

    def namen(dateien):
        erste = os.path.relpath(dateien[0], wurzel)
        return erste if len(dateien) == 1 else "%s (with %s, which it includes first)" % (
            erste, os.path.relpath(dateien[1], wurzel))

    fehler = len(ohne_flaggen)
    for k in ohne_flaggen:
        print("%s is not compiled alone: no source of the build includes it, nor stands beside it" %
              os.path.relpath(k, wurzel))
    def melden(dateien, aus, code, uhr):
        """Tells a compile that failed or hung; the number of files it fails."""
        if code is None:
            print("%s: its compile hung: it did not end within %d s as an idle machine counts them (%d s; "
                  "load per core %.1f on average, %.1f at most, on %d cores); ended" % (
                      namen(dateien), GRENZE, uhr.wandsekunden(), uhr.mittlere_last(), uhr.höchste_last,
                      lastuhr.kerne()))
            return len(dateien)
        if code == 0:
            return 0
        print("%s does not compile alone:" % namen(dateien))
        print("\n".join([z for z in aus.splitlines() if "error" in z][:5]))
        if len(dateien) == 1:
            return 1
        # Which of the two: the header's own unit tells whether it fails itself.
        kopf = dateien[1]
        verzeichnis, teile = flaggen_für(kopf, quellen, {})
        return 1 + melden(*übersetzen((verzeichnis, teile + ["-fsyntax-only", "-x", "c++", "-include", kopf,
                                                              "/dev/null"], [kopf])))

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for ergebnis in pool.map(übersetzen, aufträge):
            fehler += melden(*ergebnis)
    geprüft = sum(len(a[2]) for a in aufträge) + len(ohne_flaggen)
    print("einzeln-pruefen: %d of %d files compiled alone%s by %d compiles, %d at a time, %d failed" %
          (geprüft - fehler, geprüft, "" if alle else " (changed since the mark)", len(aufträge), jobs, fehler))
    if fehler:
        return 1
    if merken:
        kopf = git(wurzel, "rev-parse", "HEAD").strip()
        with open(os.path.join(wurzel, MARKE), "w", encoding="utf-8") as f:
            f.write(kopf + "\n")
        print("einzeln-pruefen: %s now names %s; commit it" % (MARKE, kopf))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
