#!/usr/bin/env python3
"""Sources compiled in one bundle keep their own helpers.

The build compiles the sources eight to a bundle (KORVAT_BUENDEL, the
top-level CMakeLists.txt): one file of a bundle sees what its neighbours
declared before it. Two helpers of one name at file scope (in an anonymous
namespace or static) either fail to compile, which is loud, or, where their
parameters differ, overload each other, and a call meant for one may quietly
take the other. This check fails on any name that two files of one bundle
declare at file scope, whatever their parameters.

It is a heuristic over the text, not a parser: it reads the bundles CMake
wrote (BUILD/**/Unity/unity_*.cxx) and, in each source they include, the
lines at the left margin inside `namespace {` ... `}  // namespace` and those beginning
with `static`, taking a name as the word before the first `(` (a function),
before `=`, `{` or `[` (a variable), or after struct, class or enum (two
aliases of one name by `using` compile only where they name one type).
It misses a declaration whose name stands on a later line than its start, a
name a macro makes, a helper in a named namespace of the file's own (two
files that open the same named namespace share it, as without bundles), and
a helper of the same name as a function a header declares: inside an
anonymous namespace a neighbour's helper hides that function, which review
reads for.

Usage: check-buendel.py BUILD_FOLDER. Exit 0 when no bundle holds a name
twice, 1 when one does (each named), 2 when the bundles cannot be read.
"""
import pathlib
import re
import sys

EINSCHLUSS = re.compile(r'^#include "(.+)"$')
BENANNT_AUF = re.compile(r"^namespace [\w:]+ \{")
BENANNT_ZU = re.compile(r"^\}\s*//\s*namespace [\w:]+")
TYP = re.compile(r"^(?:struct|class|enum(?:\s+class)?)\s+(\w+)")
VARIABLE = re.compile(r"^[^(]*?(\w+)\s*(?:\[[^\]]*\])?\s*(?:=|\{)")
FUNKTION = re.compile(r"(\w+)\s*\(")
WEITERE = re.compile(r"(?:^|,)\s*(?:[\w:<>]+\s+)*(\w+)\s*=(?!=)")
AUSGENOMMEN = {"operator", "namespace", "template", "if", "for", "while", "return", "switch"}


def namen(quelle):
    """The names the file declares at file scope, its own helpers."""
    gefunden = set()
    anonym = False
    benannt = 0  # named namespaces open at the left margin: their helpers are theirs
    for zeile in quelle.read_text(encoding="utf-8", errors="replace").splitlines():
        if BENANNT_AUF.match(zeile):
            benannt += 1
            continue
        if BENANNT_ZU.match(zeile):
            benannt = max(0, benannt - 1)
            continue
        if zeile.startswith("namespace {"):
            anonym = True
            continue
        if anonym and zeile.startswith("}") and "namespace" in zeile:
            anonym = False
            continue
        if benannt or not (anonym or zeile.startswith("static ")):
            continue
        if not zeile or zeile[0] in " \t}/#" or zeile.startswith(("template", "using ")):
            continue
        zeile = zeile.removeprefix("static ")
        m = TYP.match(zeile)
        vor_klammer = zeile.split("(", 1)[0]
        if not m and ("=" in vor_klammer or "{" in vor_klammer):
            # Every name of `constexpr int a = 1, b = 2;`.
            gefunden.update(n for n in WEITERE.findall(zeile.split("//", 1)[0]) if n not in AUSGENOMMEN)
            m = VARIABLE.match(zeile)
        elif not m:
            m = FUNKTION.search(zeile)
        if m and m.group(1) not in AUSGENOMMEN:
            gefunden.add(m.group(1))
    return gefunden


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    build = pathlib.Path(sys.argv[1])
    if not build.is_dir():
        print("check-buendel: %s ist kein Ordner" % build, file=sys.stderr)
        return 2
    bündel = sorted(build.glob("**/Unity/unity_*.cxx"))
    if not bündel:
        print("check-buendel: %s hat keine Bündel (kein Build mit KORVAT_BUENDEL)" % build, file=sys.stderr)
        return 2
    fehler = []
    try:
        for b in bündel:
            wer = {}
            for zeile in b.read_text(encoding="utf-8").splitlines():
                m = EINSCHLUSS.match(zeile)
                if not m:
                    continue
                quelle = pathlib.Path(m.group(1))
                for name in namen(quelle):
                    if name in wer:
                        fehler.append("%s: %s in %s und %s" % (b.relative_to(build), name, wer[name], quelle))
                    else:
                        wer[name] = quelle
    except OSError as e:
        print("check-buendel: %s" % e, file=sys.stderr)
        return 2
    for f in fehler:
        print(f)
    if fehler:
        print("check-buendel: %d Namen stehen in zwei Dateien eines Bündels; einen umbenennen oder "
              "den Helfer teilen" % len(fehler), file=sys.stderr)
        return 1
    print("check-buendel: %d Bündel ohne doppelte Namen" % len(bündel))
    return 0


if __name__ == "__main__":
    sys.exit(main())
