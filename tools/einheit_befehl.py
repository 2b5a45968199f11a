#!/usr/bin/env python3
"""The command that compiles one source of the program as the build does:
compiler and flags, without its output, its dependency file and the file
compiled. Compiled in a bundle (KORVAT_BUENDEL), a source is included by the
bundle's file and takes that file's flags.

Usage: einheit_befehl.py COMPILE_COMMANDS_JSON SOURCE
Prints one argument per line and, with --buendel, the bundle's file as the
last; exit 1 when no command compiles SOURCE.
"""
import json
import shlex
import sys


def befehl(eintrag, weg_datei):
    teile = eintrag.get("arguments") or shlex.split(eintrag["command"])
    while teile and "ccache" in teile[0]:
        teile = teile[1:]
    aus, weg = [], False
    for t in teile:
        if weg:
            weg = False
        elif t in ("-o", "-MF", "-MT", "-MQ"):
            weg = True
        elif t not in ("-c", "-MD", "-MMD", weg_datei):
            aus.append(t)
    return aus


def bündel_quellen(einträge):
    """Each bundle's entry with the sources its file includes, in order."""
    for e in einträge:
        if "/Unity/" not in e["file"]:
            continue
        try:
            with open(e["file"], encoding="utf-8") as f:
                zeilen = f.read().splitlines()
        except OSError:
            continue
        yield e, [z[len('#include "'):-1] for z in zeilen
                  if z.startswith('#include "') and z.endswith('.cpp"')]


def main(argv):
    mit_bündel = "--buendel" in argv
    argv = [a for a in argv if a != "--buendel"]
    if len(argv) != 3:
        print("usage: einheit_befehl.py [--buendel] COMPILE_COMMANDS_JSON SOURCE", file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        einträge = json.load(f)
    quelle = argv[2]
    for e in einträge:
        if e["file"] == quelle:
            print("\n".join(befehl(e, e["file"]) + ([e["file"]] if mit_bündel else [])))
            return 0
    for e, quellen in bündel_quellen(einträge):
        if quelle not in quellen:
            continue
        print("\n".join(befehl(e, e["file"]) + ([e["file"]] if mit_bündel else [])))
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
