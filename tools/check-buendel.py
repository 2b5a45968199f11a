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
does not compile (-Werror=missing-declarations); the bundle undoes each
file's `#pragma GCC diagnostic` changes behind it however they are spelled
or hidden, and asserts the warnings the build holds as errors again before
the next file (the comment above the loop over all targets says what that
misses).

This check reads what is left, in every source and header of the tree
(but build folders and tools/): at file scope and in the named namespaces
and extern "C" blocks there. In a source of the program (not a test's
*_test.cpp nor a benchmark's *_bench.cpp, each a program of its own) it
fails on

  1. an anonymous namespace holding anything but `namespace hier`;
  2. `static` at file scope (a function or variable outside `hier`);
  3. a function declared, not defined, of an unqualified name: a function
     of the program is declared in a header (declared in the .cpp, it would
     satisfy -Wmissing-declarations and take a neighbour's calls);
  4. a function template, an inline or a constexpr function of an
     unqualified name (the compiler does not ask them for a declaration),
     unless a header the file includes declares it with the same template
     head and parameter types: an overload of a header's name takes the
     calls of the files after it;
  5. a using-directive or using-declaration at file scope.

In a test's *_test.cpp, whose code stands in a namespace of its own (the
file's name, which configuring holds, or another ending in _test), it fails
on anything at file scope outside such a namespace: a definition there of
a function the library declares would take the test's calls.

In every source and header, the tests' included, it fails on

  6. a macro a source defines and does not #undef before its end (in the
     #define's conditional branch or outside it: an #undef in another
     branch may not run), or that a header defines and does not #undef,
     unless its name begins with KORVAT_ (a header's interface, a name no
     other code spells);
  7. an #undef of a macro the file did not define (the command line's, such
     as NDEBUG, or a header's);
  8. a #pragma other than `once`, `GCC poison` (which only refuses a name)
     and `GCC diagnostic` (which the bundle undoes), and any _Pragma: a
     bundle would carry a packing, an optimization or a visibility on into
     the files after it.

Over the sources of the program together, it fails on

  9. a class of one name defined at file scope (outside `hier`) in two
     sources: where one program links both, one takes the other's place.

It reads the text, with comments and literals blanked, by its braces,
semicolons and words, attributes passed over; a directive begun with # or
its digraph %:; every preprocessor branch alike but for an #undef. It
misses what a macro declares or defines (and a macro call at file scope
without its semicolon joins the declaration after it), a _Pragma a macro
spells whose name it does not see, and what an #include of a computed name
brings; a friend declaration in a class of the .cpp, which also satisfies
-Wmissing-declarations; a parameter type spelled otherwise than the header
spells it but meaning the same (named as an overload) and a parameter
whose name stands alone after `unsigned` or `signed`; a macro defined with
a computed name or through -include. Whether a header compiles alone is
tools/einzeln-pruefen.py's.

Usage: check-buendel.py SOURCE_DIR. Exit 0 when nothing is found, 1 when
something is (each named FILE:LINE), 2 when the tree cannot be read.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from quelltext import ohne_kommentare  # noqa: E402

WORT = re.compile(r"[^\W\d]\w*|::|\S")
# A directive begins with # or its digraph %:.
DIREKTIVE = re.compile(r"^[ \t]*(?:#|%:)[ \t]*(define|undef|ifn?def|if|elif|else|endif)\b[ \t]*([^\W\d]\w*)?",
                       re.M)
PRAGMA = re.compile(r"^[ \t]*(?:#|%:)[ \t]*pragma\b([^\n]*)|\b_Pragma\b", re.M)
ERLAUBTES_PRAGMA = re.compile(r"\s*(once|GCC\s+poison\b.*|GCC\s+diagnostic\b.*)\s*$")
# Words that end a parameter's type rather than name the parameter.
TYPWORTE = {"bool", "char", "char8_t", "char16_t", "char32_t", "wchar_t", "short", "int", "long", "float", "double",
            "void", "auto", "signed", "unsigned", "const", "volatile"}


def quellen(wurzel):
    """Every C++ source and header of the tree, its tests' included, but
    build folders and tools/ (checks and their planted trees)."""
    for ordner, unter, dateien in os.walk(wurzel):
        rel = os.path.relpath(ordner, wurzel)
        unter[:] = sorted(u for u in unter if not u.startswith(".")
                          and not (rel == "." and (u.startswith("build") or u == "tools"))
                          and not os.path.exists(os.path.join(ordner, u, "CMakeCache.txt")))
        for d in sorted(dateien):
            if d.endswith((".cpp", ".h")):
                yield os.path.normpath(os.path.join(rel, d))


def zeile(text, pos):
    return text.count("\n", 0, pos) + 1


def makros(text, kopf):
    """What the file's preprocessor lines leave behind it or take from
    before it: (line, finding). kopf: the file is a header. An #undef ends
    a #define only where it runs whenever the #define ran: in the define's
    conditional branch or outside it."""
    funde, offen = [], {}
    zweig, nächster = [], 0  # the open conditional branches, each by a number of its own
    for m in DIREKTIVE.finditer(text):
        art, name = m.group(1), m.group(2)
        if art in ("if", "ifdef", "ifndef"):
            nächster += 1
            zweig.append(nächster)
        elif art in ("elif", "else"):
            nächster += 1
            zweig[-1:] = [nächster]
        elif art == "endif":
            zweig[-1:] = []
        elif name is None:
            continue
        elif art == "define":
            offen.setdefault(name, (zeile(text, m.start()), tuple(zweig)))
        elif name in offen and offen[name][1][:len(zweig)] == tuple(zweig):
            del offen[name]
        elif name not in offen:
            funde.append((zeile(text, m.start()), "an #undef of a macro the file did not define: %s, which the "
                          "command line or a header defines for every file after it" % name))
    for name, (z, _) in offen.items():
        if not kopf:
            funde.append((z, "a macro the file defines and does not #undef where the #define ran: %s" % name))
        elif not name.startswith("KORVAT_"):
            funde.append((z, "a macro the header defines and does not #undef: %s, which every file after its "
                          "includer sees (a header's interface macro is named KORVAT_...)" % name))
    for m in PRAGMA.finditer(text):
        if m.group(1) is None or not ERLAUBTES_PRAGMA.match(m.group(1)):
            funde.append((zeile(text, m.start()), "a pragma other than once, GCC poison and GCC diagnostic, "
                          "which a bundle carries on into the files after it"))
    return funde


def ohne_direktiven(text):
    """Preprocessor lines (with their continuations) blanked; lines kept."""
    return re.sub(r"(?m)^[ \t]*(?:#|%:)(?:[^\n]*\\\n)*[^\n]*", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def ohne_attribute(kopf):
    """A declaration's words without its attributes ([[...]], __attribute__((...)), alignas(...),
    __declspec(...)), which would hide a static or an inline behind their parentheses."""
    aus, i = [], 0
    while i < len(kopf):
        w = kopf[i][0]
        if w == "[" and i + 1 < len(kopf) and kopf[i + 1][0] == "[":
            tiefe, j = 0, i
            while j < len(kopf):
                tiefe += (kopf[j][0] == "[") - (kopf[j][0] == "]")
                j += 1
                if tiefe == 0:
                    break
            i = j
        elif w in ("__attribute__", "__attribute", "alignas", "__declspec") and i + 1 < len(kopf) \
                and kopf[i + 1][0] == "(":
            tiefe, j = 0, i + 1
            while j < len(kopf):
                tiefe += (kopf[j][0] == "(") - (kopf[j][0] == ")")
                j += 1
                if tiefe == 0:
                    break
            i = j
        else:
            aus.append(kopf[i])
            i += 1
    return aus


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


def bis_klammer_zu(worte, i):
    """The index of the ) that closes the ( at i."""
    tiefe = 0
    for j in range(i, len(worte)):
        if worte[j] == "(":
            tiefe += 1
        elif worte[j] == ")":
            tiefe -= 1
            if tiefe == 0:
                return j
    return len(worte)


def parameter_typen(worte):
    """The types of a parameter list's words (without its parentheses):
    names and default arguments dropped."""
    typen, teil, tiefe = [], [], 0
    for w in worte + [","]:
        if w in "<([{":
            tiefe += 1
        elif w in ">)]}":
            tiefe -= 1
        if w == "," and tiefe <= 0:
            if "=" in teil:
                teil = teil[:teil.index("=")]
            if len(teil) >= 2 and re.match(r"[^\W\d]\w*$", teil[-1]) and teil[-1] not in TYPWORTE \
                    and teil[-2] not in ("::", "struct", "class", "enum", "typename", "signed", "unsigned", "const",
                                         "volatile"):
                teil = teil[:-1]
            if teil:
                typen.append(" ".join(teil))
            teil = []
        else:
            teil.append(w)
    return tuple(t for t in typen if t != "void" or len(typen) > 1)


def unterschrift(worte, i):
    """A function's template head and parameter types: worte its
    declaration's words from its start, i the index of its name."""
    vorlage = ()
    if worte[:2] == ["template", "<"]:
        tiefe = 0
        for j, w in enumerate(worte[1:], 1):
            tiefe += (w == "<") - (w == ">")
            if tiefe == 0:
                vorlage = tuple(worte[:j + 1])
                break
    auf = i + 1
    while auf < len(worte) and worte[auf] != "(":
        auf += 1
    return vorlage, parameter_typen(worte[auf + 1:bis_klammer_zu(worte, auf)])


def kopf_prüfen(kopf, ort, funde, deklariert, nur_deklaration=False):
    """One declaration at file scope: kopf its words up to its ; or {;
    deklariert, whether a header the file includes names a function."""
    if not kopf:
        return
    pos = kopf[0][1]
    kopf = ohne_attribute(kopf)
    worte = [w for w, _ in kopf]
    if not worte:
        return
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
    # Qualified (Klasse::f, Klasse::~Klasse): it defines what a class or
    # namespace declared.
    qualifiziert = i > 0 and (rest[i - 1][0] == "::" or (rest[i - 1][0] == "~" and i > 1 and rest[i - 2][0] == "::"))
    auf = rest_worte.index("(", i)
    if qualifiziert or "=" in rest_worte[bis_klammer_zu(rest_worte, auf):]:
        return
    name = rest[i][0]
    if nur_deklaration:
        funde.append((pos, "%s is declared in the .cpp, where it satisfies -Wmissing-declarations and takes the calls "
                      "of the files after it: a helper stands in namespace hier, a function of the program is declared "
                      "in a header" % name))
        return
    if vorlage != "<...>" and not ({"inline", "constexpr", "consteval"} & set(vor_klammer)):
        return
    was = "a function template" if vorlage == "<...>" else "an inline function"
    köpfe = deklariert(name)
    if not köpfe:
        funde.append((pos, "%s at file scope: a helper stands in namespace hier" % was))
    elif unterschrift(worte, len(worte) - len(rest_worte) + i) not in köpfe:
        funde.append((pos, "%s %s at file scope overloads what a header declares and takes the calls of the files "
                      "after it: a helper stands in namespace hier; a header's function is defined as the header "
                      "declares it" % (was, name)))


def bereiche_prüfen(text, funde, deklariert, klassen=None):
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
                kopf_prüfen(kopf, pos, funde, deklariert, nur_deklaration=True)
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
                    ohne = [x for x, _ in ohne_attribute(kopf)]
                    if klassen is not None and ohne[:1] in (["class"], ["struct"], ["union"]) and len(ohne) > 1 \
                            and re.match(r"[^\W\d]\w*$", ohne[1]) and "::" not in ohne[2:3]:
                        klassen.append((ohne[1], kopf[0][1]))
                # A function's body ends its declaration; a class's or an
                # initializer's goes on to the semicolon.
                rest, _ = ohne_vorlage(ohne_attribute(kopf))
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
    """The template heads and parameter types of what the headers of the
    tree that the file includes declare of name as a function (every place
    a name stands before a parenthesis, the calls in their inline code
    too)."""
    köpfe = set()
    for m in re.finditer(r'(?m)^[ \t]*(?:#|%:)[ \t]*include[ \t]*"([^"]+)"', text):
        try:
            with open(os.path.join(wurzel, m.group(1)), encoding="utf-8", errors="replace") as f:
                kopf = ohne_direktiven(ohne_kommentare(f.read()))
        except OSError:
            continue
        for n in re.finditer(r"(?<![\w.>])" + re.escape(name) + r"\s*\(", kopf):
            anfang = max(kopf.rfind(z, 0, n.start()) for z in ";{}") + 1
            worte = WORT.findall(kopf[anfang:n.end() + 2000])
            # A class's access label ends no declaration of its own.
            while len(worte) > 2 and worte[0] in ("public", "private", "protected") and worte[1] == ":":
                worte = worte[2:]
            köpfe.add(unterschrift(worte, worte.index(name)))
    return köpfe


def außerhalb_der_tests(text):
    """What a test file holds at file scope outside a namespace of a test
    (named ..._test)."""
    funde, tiefe, kopf = [], 0, []
    for m in WORT.finditer(text):
        w = m.group(0)
        if tiefe > 0:
            tiefe += (w == "{") - (w == "}")
            continue
        if w == "{":
            worte = [x for x, _ in kopf]
            if not (len(worte) == 2 and worte[0] == "namespace" and worte[1].endswith("_test")):
                funde.append((kopf[0][1] if kopf else m.start(),
                              "a test's code outside its namespace (%s { ... }), where a function of the library "
                              "it tests, defined again, would take its calls" % " ".join(worte[:2] or ["{"])))
            tiefe, kopf = 1, []
        elif w == ";":
            if kopf:
                funde.append((kopf[0][1], "a test's code outside its namespace, where a function of the library it "
                              "tests, defined again, would take its calls"))
            kopf = []
        else:
            kopf.append((w, m.start()))
    return funde


def prüfen(wurzel, rel, klassen=None):
    """The file's findings; klassen takes (name, line) of each class a source of the program
    defines at file scope."""
    with open(os.path.join(wurzel, rel), encoding="utf-8", errors="replace") as f:
        roh = f.read()
    text = ohne_kommentare(roh)
    funde = makros(text, rel.endswith(".h"))
    if rel.endswith(".h"):
        pass
    elif re.search(r"_test\.cpp$", rel):
        ohne = ohne_direktiven(text)
        funde += [(zeile(ohne, pos), t) for pos, t in außerhalb_der_tests(ohne)]
    elif not rel.endswith("_bench.cpp"):
        stellen = []
        ohne = ohne_direktiven(text)
        orte = []
        bereiche_prüfen(ohne, stellen, lambda name: genannt(wurzel, roh, name), orte)
        funde += [(zeile(ohne, pos), t) for pos, t in stellen]
        if klassen is not None:
            klassen += [(name, zeile(ohne, pos)) for name, pos in orte]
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
    funde, zahl, erste = [], 0, {}
    try:
        for rel in quellen(wurzel):
            zahl += 1
            klassen = []
            funde += prüfen(wurzel, rel, klassen)
            for name, z in klassen:
                if erste.setdefault(name, rel) != rel:
                    funde.append("%s:%d: a class %s at file scope, which %s defines too: where one program links "
                                 "both, one takes the other's place (a helper class stands in namespace hier)"
                                 % (rel, z, name, erste[name]))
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
