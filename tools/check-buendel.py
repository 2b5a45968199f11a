#!/usr/bin/env python3
"""Sources compiled in one bundle keep their helpers to themselves: what the
compiler cannot hold of it.

The build compiles the sources eight to a bundle (KORVAT_BUENDEL, the
top-level CMakeLists.txt), so one file sees what its neighbours declared
before it. A name a neighbour declares in the bundle's global or anonymous
namespace can take a call meant for a function of a header, as an overload
that fits better; a macro or a using-directive can change what a later file
means. The compiler holds most of it: each file's helpers stand in
`namespace { namespace hier { ... } }`, where `hier` is a name of that file
alone (CMake's UNITY_BUILD_UNIQUE_ID), and are called `hier::...`; a
function of the program that is not internal and that no header declares
does not compile (-Werror=missing-declarations); the bundle closes each
file's `#pragma GCC diagnostic` changes behind it (push and pop around each
file).

This check reads what is left, in every source of the program (not the
tests' *_test.cpp, whose code stands in a namespace of the file's own name,
which configuring holds, nor the benchmarks' *_bench.cpp, each a program of
its own), at file scope and in the named namespaces and extern "C" blocks
there. It fails on

  1. an anonymous namespace holding anything but `namespace hier`;
  2. `static` at file scope (a function or variable outside `hier`);
  3. a function template, an inline or a constexpr function of an
     unqualified name at file scope (the compiler does not ask them for a
     declaration) that no header the file includes names (a qualified name,
     or one a header names, defines what the header declared);
  4. a using-directive or using-declaration at file scope;
  5. and, in every source, the tests' included, a macro the file defines
     and does not #undef before its end.

It reads the text, with comments and literals blanked, by its braces,
semicolons and words; every preprocessor branch alike. It misses what a
macro declares, and a macro call at file scope without its semicolon joins
the declaration after it.

Usage: check-buendel.py SOURCE_DIR. Exit 0 when nothing is found, 1 when
something is (each named FILE:LINE), 2 when the tree cannot be read.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from quelltext import ohne_kommentare  # noqa: E402

WORT = re.compile(r"[^\W\d]\w*|::|\S")
DIREKTIVE = re.compile(r"^[ \t]*#[ \t]*(define|undef)[ \t]+([^\W\d]\w*)", re.M)


def quellen(wurzel):
    """Every C++ source of the tree, its tests' included, but build folders
    and tools/ (checks and their planted trees)."""
    for ordner, unter, dateien in os.walk(wurzel):
        rel = os.path.relpath(ordner, wurzel)
        unter[:] = sorted(u for u in unter if not u.startswith(".")
                          and not (rel == "." and (u.startswith("build") or u == "tools"))
                          and not os.path.exists(os.path.join(ordner, u, "CMakeCache.txt")))
        for d in sorted(dateien):
            if d.endswith(".cpp"):
                yield os.path.normpath(os.path.join(rel, d))


def zeile(text, pos):
    return text.count("\n", 0, pos) + 1


def makros(text):
    """Macros defined and not undefined again, with their lines."""
    offen = {}
    for m in DIREKTIVE.finditer(text):
        if m.group(1) == "define":
            offen.setdefault(m.group(2), zeile(text, m.start()))
        else:
            offen.pop(m.group(2), None)
    return sorted(offen.items(), key=lambda x: x[1])


def ohne_direktiven(text):
    """Preprocessor lines (with their continuations) blanked; lines kept."""
    return re.sub(r"(?m)^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def ohne_vorlage(kopf):
    """The words after a leading template<...>, and whether there was one
    (None: none, "<>": a specialization, "": an instantiation)."""
    if not kopf or kopf[0][0] != "template":
        return kopf, None
    if len(kopf) < 2 or kopf[1][0] != "<":
        return kopf[1:], ""
    tiefe = 0
    for i, (w, _) in enumerate(kopf[1:], 1):
        if w == "<":
            tiefe += 1
        elif w == ">":
            tiefe -= 1
            if tiefe == 0:
                return kopf[i + 1:], "<>" if i == 2 else "<...>"
    return [], "<...>"


def funktionsname(kopf):
    """Index of the name a function declaration declares (the word before
    its first parenthesis outside template arguments), or None."""
    tiefe = 0
    for i, (w, _) in enumerate(kopf):
        if w == "<":
            tiefe += 1
        elif w == ">":
            tiefe = max(0, tiefe - 1)
        elif w in ("=", "{"):
            return None
        elif w == "(" and tiefe == 0:
            j = i - 1
            # operator()(...), operator<<(...): the name is operator
            while j > 0 and kopf[j][0] != "operator" and not re.match(r"\w", kopf[j][0]):
                j -= 1
            if j >= 0 and kopf[j - 1][0] == "operator" if j > 0 else False:
                j -= 1
            return j if j >= 0 else None
    return None


def kopf_prüfen(kopf, ort, funde, deklariert):
    """One declaration at file scope: kopf its words up to its ; or {;
    deklariert, whether a header the file includes names a function."""
    worte = [w for w, _ in kopf]
    if not worte:
        return
    pos = kopf[0][1]
    if worte[0] == "using":
        if len(worte) > 1 and worte[1] == "namespace":
            funde.append((pos, "a using-directive at file scope, which the files after it in the bundle take"))
        elif "=" not in worte:
            funde.append((pos, "a using-declaration at file scope, which the files after it in the bundle take"))
        return
    if worte[0] in ("static_assert", "typedef", "friend", "extern") or worte[0] in ("class", "struct", "union", "enum"):
        return
    rest, vorlage = ohne_vorlage(kopf)
    if vorlage in ("<>", ""):
        return  # a specialization or instantiation of what a header declares
    rest_worte = [w for w, _ in rest]
    vor_klammer = rest_worte[:rest_worte.index("(")] if "(" in rest_worte else rest_worte
    if "static" in vor_klammer:
        funde.append((pos, "static at file scope: a helper stands in namespace { namespace hier { ... } }"))
        return
    i = funktionsname(rest)
    if i is None:
        return
    qualifiziert = i > 0 and rest[i - 1][0] == "::"
    if qualifiziert or deklariert(rest[i][0]):
        return
    if vorlage == "<...>":
        funde.append((pos, "a function template at file scope: a helper stands in namespace hier"))
    elif {"inline", "constexpr", "consteval"} & set(vor_klammer):
        funde.append((pos, "an inline function at file scope: a helper stands in namespace hier"))


def bereiche_prüfen(text, funde, deklariert):
    """Walks the file's braces: file scope, named namespaces and extern "C"
    blocks are read; an anonymous namespace may hold only namespace hier;
    everything else (classes, functions, initializers) is skipped whole."""
    stapel = ["datei"]
    kopf = []
    nach_körper = False  # after a class's or an initializer's }: up to its ;
    tiefe_rund = 0
    for m in WORT.finditer(text):
        w, pos = m.group(0), m.start()
        art = stapel[-1]
        if art == "anders":
            if w == "{":
                stapel.append("anders")
            elif w == "}":
                stapel.pop()
            continue
        if w == "(":
            tiefe_rund += 1
        elif w == ")":
            tiefe_rund = max(0, tiefe_rund - 1)
        if w == ";" and tiefe_rund == 0:
            if art == "anonym" and kopf:
                funde.append((kopf[0][1], "the anonymous namespace holds more than namespace hier"))
            elif art == "datei" and not nach_körper:
                kopf_prüfen(kopf, pos, funde, deklariert)
            kopf, nach_körper = [], False
            continue
        if w == "}" and tiefe_rund == 0:
            if len(stapel) > 1:
                stapel.pop()
            kopf, nach_körper = [], False
            continue
        if w == "{" and tiefe_rund == 0:
            worte = [x for x, _ in kopf]
            if worte == ["namespace"]:
                if art == "anonym":
                    funde.append((kopf[0][1], "the anonymous namespace holds more than namespace hier"))
                stapel.append("anonym")
            elif worte[:1] == ["namespace"]:
                if art == "anonym" and worte != ["namespace", "hier"]:
                    funde.append((kopf[0][1], "the anonymous namespace holds more than namespace hier"))
                stapel.append("hier" if art == "anonym" else "datei")
            elif worte[:2] == ["extern", '"']:
                stapel.append("datei")
            else:
                if art == "anonym":
                    funde.append((kopf[0][1] if kopf else pos,
                                  "the anonymous namespace holds more than namespace hier"))
                elif art == "datei" and not nach_körper:
                    kopf_prüfen(kopf, pos, funde, deklariert)
                # A function's body ends its declaration; a class's or an
                # initializer's goes on to the semicolon.
                rest, _ = ohne_vorlage(kopf)
                rest_worte = [x for x, _ in rest]
                funktion = funktionsname(rest) is not None and not (set(rest_worte[:1]) & {"class", "struct", "union",
                                                                                         "enum"})
                stapel.append("anders")
                kopf = [] if funktion else kopf
                nach_körper = not funktion
                continue
            kopf, nach_körper = [], False
            continue
        if art == "hier":
            continue
        kopf.append((w, pos))


def genannt(wurzel, text, name):
    """Whether a header of the tree that the file includes names name as a
    function (the name before a parenthesis)."""
    for m in re.finditer(r'(?m)^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', text):
        try:
            with open(os.path.join(wurzel, m.group(1)), encoding="utf-8", errors="replace") as f:
                kopf = ohne_kommentare(f.read())
        except OSError:
            continue
        if re.search(r"(?<![\w.>])" + re.escape(name) + r"\s*\(", kopf):
            return True
    return False


def prüfen(wurzel, rel):
    with open(os.path.join(wurzel, rel), encoding="utf-8", errors="replace") as f:
        roh = f.read()
    text = ohne_kommentare(roh)
    funde = [(z, "a macro the file defines and does not #undef: %s" % name) for name, z in makros(text)]
    if not re.search(r"_(test|bench)\.cpp$", rel):
        stellen = []
        ohne = ohne_direktiven(text)
        bereiche_prüfen(ohne, stellen, lambda name: genannt(wurzel, roh, name))
        funde += [(zeile(ohne, pos), t) for pos, t in stellen]
    return ["%s:%d: %s" % (rel, z, t) for z, t in sorted(funde)]


def main(argv):
    if len(argv) == 2 and argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0
    if len(argv) != 2 or argv[1].startswith("-"):
        print("usage: check-buendel.py SOURCE_DIR", file=sys.stderr)
        return 2
    wurzel = argv[1]
    if not os.path.isdir(wurzel):
        print("check-buendel: cannot read the folder %s" % wurzel, file=sys.stderr)
        return 2
    funde, zahl = [], 0
    try:
        for rel in quellen(wurzel):
            zahl += 1
            funde += prüfen(wurzel, rel)
    except OSError as e:
        print("check-buendel: cannot read %s" % e, file=sys.stderr)
        return 2
    if zahl == 0:
        print("check-buendel: %s holds no C++ source" % wurzel, file=sys.stderr)
        return 2
    for f in funde:
        print(f)
    return 1 if funde else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
