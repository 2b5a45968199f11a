#!/usr/bin/env python3
"""One spelling per word: no identifier of the C++ tree spells with ae, oe,
ue or ss a word that another identifier spells with its umlaut or ß.

Words are the parts of identifiers between underscores and capitals;
strings, comments and #include lines are not read, nor the checks' planted
trees under tools/. Names that must stay ASCII (file names, hence the tests'
namespaces; the names moc reads; the INGRADA database's columns) are left
out as listed below. It misses a word that is only ever spelled without its
umlaut, and two words that differ only so (Masse, Maße) need an entry here.

Usage: check-schreibweise.py SOURCE_DIR; exit 0, or 1 naming each name.
"""
import importlib.util
import itertools
import os
import re
import subprocess
import sys

TOKEN = re.compile(r'''(?P<inc>^[ \t]*#[ \t]*include[^\n]*)|(?P<lc>//[^\n]*)|(?P<bc>/\*.*?\*/)'''
                   r'''|(?P<raw>R"(?P<d>[^(\s]*)\(.*?\)(?P=d)")|(?P<str>"(?:\\.|[^"\\\n])*")'''
                   r'''|(?P<chr>'(?:\\.|[^'\\\n])+')|(?P<id>[A-Za-z_ÄÖÜäöüß][A-Za-z0-9_ÄÖÜäöüß]*)''', re.S | re.M)
WORT = re.compile(r'[A-ZÄÖÜ]?[a-zäöüß]+|[A-ZÄÖÜ]+(?![a-zäöüß])')
UMLAUT = {"ae": "ä", "oe": "ö", "ue": "ü", "ss": "ß", "Ae": "Ä", "Oe": "Ö", "Ue": "Ü"}

# Names moc reads.
MOC = {"Verknuepfung"}
# Words that are other words than their umlaut spelling.
ANDERE_WÖRTER = {"masse"}
# Files whose names mirror the INGRADA database's columns.
SPALTEN = {"links/INGRADA_Modul.h", "testing/Ingrada_Generator.cpp"}


def wörter(name):
    return [w.lower() for w in WORT.findall(name) if len(w) > 2]


def varianten(wort):
    """The word's spellings with one or more of its ae, oe, ue, ss as umlaut or ß."""
    teile = re.split(r'(ae|oe|ue|ss)', wort)
    stellen = range(1, len(teile), 2)
    for auswahl in itertools.product((False, True), repeat=len(stellen)):
        if any(auswahl):
            t = list(teile)
            for i, an in zip(stellen, auswahl):
                if an:
                    t[i] = UMLAUT[t[i]]
            yield "".join(t)


def quellen(wurzel):
    """The tree's sources and headers but tools/: those git tracks, or outside a checkout (an
    unpacked tree) every one, as check-buendel.py finds them."""
    try:
        return subprocess.run(["git", "-C", wurzel, "ls-files", "-z", "--", "*.cpp", "*.h", ":!:tools/**"],
                              capture_output=True, text=True, check=True).stdout.split("\0")
    except (OSError, subprocess.CalledProcessError):
        spec = importlib.util.spec_from_file_location(
            "check_buendel", os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-buendel.py"))
        modul = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(modul)
        return list(modul.quellen(wurzel))


def namen(wurzel):
    """Each identifier of the tree with the first file it stands in."""
    dateien = quellen(wurzel)
    ausgenommen = set(MOC) | {os.path.splitext(os.path.basename(d))[0] for d in dateien if d}
    gefunden = {}
    for d in filter(None, dateien):
        with open(os.path.join(wurzel, d), encoding="utf-8") as f:
            text = f.read()
        for m in TOKEN.finditer(text):
            n = m.group("id")
            if n and d in SPALTEN and n.isascii():
                ausgenommen.add(n)
            elif n:
                gefunden.setdefault(n, d)
    return {n: d for n, d in gefunden.items() if n not in ausgenommen}


def zweite_schreibweisen(gefunden):
    """(name, file, ASCII word, its spelling elsewhere) for each name that spells a word twice."""
    mit_umlaut = {w for n in gefunden if not n.isascii() for w in wörter(n)}
    for n, d in sorted(gefunden.items()):
        for w in wörter(n):
            if w in ANDERE_WÖRTER:
                continue
            for v in varianten(w):
                if v in mit_umlaut:
                    yield n, d, w, v


def main(argv):
    if len(argv) != 2 or argv[1].startswith("-"):
        print("usage: check-schreibweise.py SOURCE_DIR", file=sys.stderr)
        return 2
    fehler = 0
    for n, d, w, v in zweite_schreibweisen(namen(argv[1])):
        print("%s: %s spells '%s' as '%s'" % (d, n, v, w))
        fehler += 1
    if fehler:
        print("check-schreibweise: %d names spell a word the tree spells with its umlaut otherwise" % fehler)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
