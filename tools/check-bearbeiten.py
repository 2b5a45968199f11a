#!/usr/bin/env python3
"""The one writer: what the types cannot hold, read from the sources' text.

The records (struct Projekt, project/Projekt.h, and every class of the
program it holds) are written only by the typed edits the document runs
(Projekt_Dokument::Ändern). The compiler holds most of it: the document
hands the records out const and runs an edit with a key only it makes; an
edit is no class template's specialization over types or values, nor
derived from one (what it does not refuse of a class that runs any write
handed to it: project/Projekt_Dokument.h); it lives for one Ändern and
hands back values only; the records hold values only (common/Nur_Werte.h);
the busy guard is set only by the session; the session and the commands'
surroundings hold the records const (records_writable_only_in_edits plants
a case of each).

This check is a heuristic over the text, not a parser: it reads every
C and C++ file of the program (not testing/, bench/, tools/, tests/ and
build folders) as written, every preprocessor branch alike, so it sees what
the compiler of this platform does not (a branch for another platform). It
tracks only braces, parentheses and a declaration's words, and it fails when

  1. a record declares a pointer, reference or mutable member (the
     compiler's trait sees no mutable and no other platform's branch);
  2. a variable outside a function (a global, a namespace's or a class's
     static, a static or thread_local local) or a member pointer holds a
     writable way into the records: a record's type not const followed by
     * or &, or in a span or reference_wrapper;
  3. a function hands a lambda that captures by reference one of its
     parameters of the records' kinds (a record, Projekt included, or a type
     a record's member is of: a number, a text), writable, to a return or an
     assignment, so that it outlives the call;
  4. a coroutine takes a writable reference or pointer, which it keeps in
     its frame past its first suspension;
  5. the program has a const_cast;
  6. the program includes a header of the tests or their helpers (only
     the window galleries, in the folders GALERIEN names, render the
     windows on the tests' data through testing/), or includes a header
     through a macro, which this check cannot read;
  7. the program defines a key of the tests (a class its code befriends
     that testing/ defines: testing/Dokument_Zugang.h) or names the macro
     by which configuring lets only the tests' units name the key.

Each rule has its planted case in tools/tests/check-bearbeiten-test.py.
What it does not see, and review reads for instead: a type it cannot name
(auto, decltype, an alias of a pointer, a macro); a way into the records
kept through a class of one's own that holds it (a reference member is not
told from the engine's runs, which are bound to the records for their
length); a write handed to what runs it after the edit: a lambda kept
through a local first or handed to a call that keeps it (a timer's
QTimer::singleShot, a std::thread, detached or not), a captured record
reference, an init-capture of an address ([q = &p]), a pointer parameter
copied into a kept lambda (the sanitizer build finds each such write at
the next edit, every member summed: project/Projekt_Summe.h); an edit
that puts back the whole records as a copy its caller changed (a write
within the edit, which review alone reads for); an edit that runs any
write handed to it in a form the compiler does not refuse either (a
function pointer, an interface, a std::any or a lambda's type it holds,
a template over templates, a class nested in a class template or local
to a function template: project/Projekt_Dokument.h names them); a global
behind an attribute (__attribute__((unused)) static Projekt* g reads as a
function); an address however it is taken (&, std::addressof or one's own,
std::as_writable_bytes, std::bit_cast) and kept where no declaration names
a record; constness taken off through an integer (-Werror=cast-qual refuses
a C-style cast that drops const from a pointer or reference, not one
through std::uintptr_t); and whatever is spelled past a tokenizer (a brace
in a macro, a raw string; a key defined through a macro).

usage: check-bearbeiten.py SOURCE_DIR (-h, --help: this text)
exit: 0 nothing found, 1 a break found (each named FILE:LINE), 2 could not
read the tree (no such folder, an unreadable file, a tree without struct
Projekt) or a wrong call (another argument, an option).
"""
import os
import posixpath
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from quelltext import ohne_kommentare  # noqa: E402

# The folders of the window galleries, programs of their own that show the
# windows on the tests' data.
GALERIEN = ("gallery", "controls/gallery", "app/widgets/gallery")
TESTZUGANG = "KORVAT_TESTZUGANG"
ENDUNGEN = re.compile(r"\.(c|cc|cpp|cxx|h|hh|hpp|hxx|ipp|inl|inc|tpp|def)$", re.I)
NAME = r"[^\W\d]\w*"
SCHLÜSSELWORTE = set("""alignas alignof asm auto bool break case catch char char8_t char16_t char32_t class
const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype default delete
do double dynamic_cast else enum explicit export extern false final float for friend goto if inline int long
mutable namespace new noexcept nullptr operator override private protected public register reinterpret_cast
requires return short signed sizeof static static_assert static_cast struct switch template this
thread_local throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
std""".split())
ZAHLEN = set("bool char short int long float double unsigned signed".split())


class Lesefehler(Exception):
    pass


def programm_dateien(wurzel):
    for ordner, unter, dateien in os.walk(wurzel, onerror=lambda e: (_ for _ in ()).throw(Lesefehler(str(e)))):
        rel = os.path.relpath(ordner, wurzel)
        teile = [] if rel == "." else rel.split(os.sep)
        unter[:] = sorted(u for u in unter
                          if not u.startswith(".") and u != "tests"
                          and not (not teile and (u.startswith("build") or u in ("testing", "bench", "tools")))
                          and not os.path.exists(os.path.join(ordner, u, "CMakeCache.txt")))
        for d in sorted(dateien):
            if ENDUNGEN.search(d):
                yield os.path.join(rel, d) if teile else d


def ohne_spitzen(text):
    """Template argument lists dropped (balanced <...> after a name)."""
    vorher = None
    while vorher != text:
        vorher = text
        text = re.sub(r"(\w)\s*<[^<>;{}]*>", r"\1", text)
    return text


class Datei:
    def __init__(self, rel, roh):
        self.rel = rel
        self.roh = roh
        self.text = ohne_kommentare(roh)
        self.zeilen_anfang = [0] + [m.end() for m in re.finditer("\n", self.text)]

    def zeile(self, pos):
        lo, hi = 0, len(self.zeilen_anfang) - 1
        while lo < hi:
            mitte = (lo + hi + 1) // 2
            if self.zeilen_anfang[mitte] <= pos: lo = mitte
            else: hi = mitte - 1
        return lo + 1


class Bereich:
    """A brace: namespace, class, function (lambdas too), block or initializer."""
    def __init__(self, art, kopf, anfang, name=None, parameter=(), fänge=None, oben=None):
        self.art, self.kopf, self.anfang, self.name = art, kopf, anfang, name
        self.parameter, self.fänge, self.oben = list(parameter), fänge, oben
        self.aussagen = []  # (text, position) of the declarations directly inside


def parameter_von(liste):
    """(type, name) of each parameter of a parenthesised list's inside."""
    teile, tiefe, start = [], 0, 0
    for i, c in enumerate(liste):
        if c in "(<[{": tiefe += 1
        elif c in ")>]}": tiefe -= 1
        elif c == "," and tiefe == 0:
            teile.append(liste[start:i]); start = i + 1
    teile.append(liste[start:])
    aus = []
    for t in teile:
        t = t.split("=")[0].strip()
        m = re.search(r"(" + NAME + r")\s*(\[[^\]]*\])?$", t)
        if m and m.start() > 0:
            aus.append((t[:m.start()].strip(), m.group(1)))
    return aus


def letzte_klammer(kopf):
    """The inside of the last balanced (...) group of kopf, or None."""
    ende = kopf.rfind(")")
    if ende < 0: return None
    tiefe = 0
    for i in range(ende, -1, -1):
        if kopf[i] == ")": tiefe += 1
        elif kopf[i] == "(":
            tiefe -= 1
            if tiefe == 0: return kopf[i + 1:ende]
    return None


NACH_KLAMMER = re.compile(r"\)\s*((const|volatile|&&?|noexcept(\s*\([^()]*\))?|override|final|mutable|constexpr|"
                          r"consteval|->\s*[^{};]+|requires\s+[^{};]+|\[\[[^\]]*\]\]|\s)*)$")
LAMBDA_OHNE = re.compile(r"\[([^\[\]]*)\]\s*(mutable|constexpr|noexcept)?\s*$")


def bereiche(datei):
    """Walks the braces; yields every finished Bereich (and the file's top)."""
    t = datei.text
    oben = Bereich("namespace", "", 0)
    stapel = [oben]
    kopf_start = 0
    tiefe_klammer = 0
    i, n = 0, len(t)
    while i < n:
        c = t[i]
        if c == "#" and (i == 0 or t[t.rfind("\n", 0, i) + 1:i].strip() == ""):
            # A preprocessor line (with its continuations) is no code.
            j = i
            while True:
                j = t.find("\n", j)
                if j < 0 or t[j - 1] != "\\": break
                j += 1
            j = n if j < 0 else j
            i = j; kopf_start = i if tiefe_klammer == 0 else kopf_start
            continue
        if c == "(": tiefe_klammer += 1
        elif c == ")": tiefe_klammer = max(0, tiefe_klammer - 1)
        elif c == ":" and tiefe_klammer == 0 and re.fullmatch(r"\s*(public|private|protected)\s*", t[kopf_start:i]):
            kopf_start = i + 1
        elif c == ";" and tiefe_klammer == 0:
            stapel[-1].aussagen.append((t[kopf_start:i], kopf_start))
            kopf_start = i + 1
        elif c == "{":
            kopf = t[kopf_start:i]
            innen = stapel[-1]
            b = neuer_bereich(kopf, kopf_start, innen)
            b.oben = innen
            b.klammer = tiefe_klammer
            stapel.append(b)
            tiefe_klammer = 0
            kopf_start = i + 1
        elif c == "}":
            if len(stapel) > 1:
                b = stapel.pop()
                b.ende = i
                if b.kopf_rest is not None:
                    # An initializer or a lambda inside a statement: the
                    # statement goes on.
                    tiefe_klammer = b.klammer
                    kopf_start = b.kopf_rest
                else:
                    tiefe_klammer = 0
                    kopf_start = i + 1
                yield b
        i += 1
    oben.ende = n
    yield oben


def neuer_bereich(kopf, kopf_start, innen):
    """What the brace after kopf opens. An initializer or a lambda belongs to
    the statement around it, which goes on after it (kopf_rest)."""
    k = kopf.strip()
    fang, params = lambda_teile(k)
    if fang is not None:
        b = Bereich("function", kopf, kopf_start, "lambda", parameter_von(params or ""), fang)
        b.kopf_rest = kopf_start
        return b
    if innen.art in ("function", "block", "init"):
        init = re.search(r"(\w|=|>|,|\(|\[)$", k) and not re.search(r"\b(else|do|try)$", k)
        b = Bereich("init" if init else "block", kopf, kopf_start)
        b.kopf_rest = kopf_start if init else None
        return b
    b = None
    if re.search(r"\b(namespace|extern)\b", k) and "(" not in k:
        b = Bereich("namespace", kopf, kopf_start)
    elif "(" not in ohne_spitzen(k) or re.match(r"^(template\s*<.*>\s*)?(class|struct|union|enum)\b[^()]*$", k, re.S):
        m = re.match(r"^(?:template\s*<.*?>\s*)?(?:typedef\s+)?(?:class|struct|union|enum)\s+(?:class\s+|struct\s+)?"
                     r"(" + NAME + r")([^:]*:(?!:)(.*))?", k, re.S)
        if m:
            b = Bereich("class", kopf, kopf_start, m.group(1))
            b.basen = m.group(3) or ""
    if b is None:
        ctor = re.search(r"\)\s*:(?!:)", k)
        if NACH_KLAMMER.search(k) or (ctor and k.endswith("}")):
            if ctor and re.search(r"\w$", k):
                b = Bereich("init", kopf, kopf_start)  # a member's braces in a constructor's list
                b.kopf_rest = kopf_start
                return b
            vor = k[:ctor.start() + 1] if ctor else k[:NACH_KLAMMER.search(k).start() + 1]
            b = Bereich("function", kopf, kopf_start, None, parameter_von(letzte_klammer(vor) or ""))
        else:
            b = Bereich("init", kopf, kopf_start)
            b.kopf_rest = kopf_start
            return b
    b.kopf_rest = None
    return b


def ist_index(vor):
    """Whether a [ after vor indexes (a name, a call, an index before it)
    rather than opens a lambda."""
    m = re.search(r"(\w+|\)|\])\s*$", vor)
    return bool(m) and m.group(1) not in ("return", "co_return", "co_yield", "throw", "case", "else", "do")


def lambda_teile(k):
    """The capture list and parameter list of a lambda that kopf ends with."""
    m = LAMBDA_OHNE.search(k)
    if m and not ist_index(k[:m.start()]):
        return m.group(1), None
    nk = NACH_KLAMMER.search(k)
    if not nk: return None, None
    vor = k[:nk.start() + 1]
    params = letzte_klammer(vor)
    if params is None: return None, None
    auf = len(vor) - len(params) - 2
    davor = vor[:auf].rstrip()
    if not davor.endswith("]"): return None, None
    tiefe = 0
    for j in range(len(davor) - 1, -1, -1):
        if davor[j] == "]": tiefe += 1
        elif davor[j] == "[":
            tiefe -= 1
            if tiefe == 0:
                if ist_index(davor[:j]):
                    return None, None
                return davor[j + 1:-1], params
    return None, None


class Prüfung:
    def __init__(self, wurzel):
        self.wurzel = wurzel
        self.dateien = []
        for rel in programm_dateien(wurzel):
            try:
                with open(os.path.join(wurzel, rel), encoding="utf-8", errors="replace") as f:
                    self.dateien.append(Datei(rel, f.read()))
            except OSError as e:
                raise Lesefehler(f"{rel}: {e.strerror}")
        self.funde = []
        self.klassen = {}  # name -> [(datei, Bereich)]
        self.alle = {}     # datei.rel -> [Bereich]
        for d in self.dateien:
            self.alle[d.rel] = list(bereiche(d))
            for b in self.alle[d.rel]:
                if b.art == "class" and b.name:
                    self.klassen.setdefault(b.name, []).append((d, b))
                    if b.oben is not None and b.oben.art == "class" and b.oben.name:
                        self.klassen.setdefault(b.oben.name + "::" + b.name, []).append((d, b))
        self.records, self.arten = self.die_records()
        self.schlüssel = self.die_schlüssel()

    def die_schlüssel(self):
        """The classes the program befriends that testing/ defines."""
        freunde = set()
        for d in self.dateien:
            freunde |= set(re.findall(r"\bfriend\s+(?:struct|class)\s+(" + NAME + r")\s*;", d.text))
        definiert = set()
        testing = os.path.join(self.wurzel, "testing")
        for ordner, _, dateien in os.walk(testing):
            for name in dateien:
                if not ENDUNGEN.search(name): continue
                try:
                    with open(os.path.join(ordner, name), encoding="utf-8", errors="replace") as f:
                        text = ohne_kommentare(f.read())
                except OSError as e:
                    raise Lesefehler(f"{os.path.relpath(os.path.join(ordner, name), self.wurzel)}: {e.strerror}")
                definiert |= set(re.findall(r"\b(?:struct|class)\s+(" + NAME + r")\b[^;{()]*\{", text))
        return freunde & definiert

    def melden(self, datei, pos, text):
        self.funde.append(f"{text}: {datei.rel}:{datei.zeile(pos)}")

    @staticmethod
    def ist_daten(aussage):
        """A data member's or variable's declaration (not a function's, a type's, a using)."""
        a = aussage.strip()
        if not a or re.match(r"^(using|typedef|friend|template|static_assert|namespace|return)\b", a) \
                or re.search(r"\boperator\b", a):
            return False
        if re.match(r"^(public|private|protected)\s*:", a):
            a = re.sub(r"^(public|private|protected)\s*:", "", a).strip()
        ohne = ohne_spitzen(a.split("=")[0])
        return "(" not in ohne and not re.match(r"^(class|struct|union|enum)\s+" + NAME + r"\s*$", ohne)

    def die_records(self):
        """Projekt and every class of the program it holds, by name; and the
        names of the kinds their members are of."""
        records, arten, offen = {}, set(ZAHLEN), ["Projekt"]
        while offen:
            name = offen.pop()
            if name in records or name not in self.klassen: continue
            records[name] = self.klassen[name]
            for d, b in self.klassen[name]:
                worte = set(re.findall(NAME, getattr(b, "basen", "")))
                for aussage, _ in b.aussagen:
                    if self.ist_daten(aussage) and not re.search(r"\bstatic\b", aussage):
                        worte |= set(re.findall(NAME, aussage.split("=")[0]))
                for w in worte - SCHLÜSSELWORTE:
                    arten.add(w)
                    innen = name + "::" + w
                    offen.append(innen if innen in self.klassen else w)
        namen = set(n.split("::")[-1] for n in records)
        # A record is of its own kind, the root Projekt too, which no
        # record holds as a member.
        return namen, arten | namen

    def writable(self, text):
        """The writable ways into the records a declaration's type holds:
        "&" for a reference to a record as the type itself, "*" for any
        other (a pointer, a reference or a view in a template's arguments)."""
        arten = set()
        for m in re.finditer(r"\b(" + "|".join(map(re.escape, sorted(self.records))) + r")\b", text):
            vor = text[:m.start()]
            if re.search(r"\bconst\s*$", vor) or re.match(r"\s*const\b", text[m.end():]):
                continue
            oben = vor.count("<") == vor.count(">")
            if re.match(r"\s*&", text[m.end():]) and oben:
                arten.add("&")
            elif re.match(r"\s*(\*|&)", text[m.end():]) or re.search(r"\b(span|reference_wrapper)\s*<\s*$", vor):
                arten.add("*")
        return arten

    def prüfen(self):
        rec = re.compile(r"\b(" + "|".join(map(re.escape, sorted(self.records))) + r")\b") if self.records else None
        for d in self.dateien:
            # 6: includes of the tests.
            # The path as the compiler resolves it: "project/../testing/..." is testing/'s.
            for m in re.finditer(r'(?m)^[ \t]*#[ \t]*include[ \t]*[<"]([^">]*)[">]', d.roh):
                ordner = posixpath.normpath(m.group(1).replace("\\", "/")).split("/")[:-1]
                if "tests" not in ordner and "testing" not in ordner:
                    continue
                if ordner[:1] == ["testing"] and os.path.dirname(d.rel).replace(os.sep, "/") in GALERIEN:
                    continue
                self.melden(d, m.start(), "The program includes a header of the tests or the test helpers")
            for m in re.finditer(r'(?m)^[ \t]*#[ \t]*include(_next)?\b[ \t]*(?![<"\s])', d.text):
                self.melden(d, m.start(), "The program includes a header through a macro")
            # 7: the tests' key made by the program.
            for name in sorted(self.schlüssel):
                for m in re.finditer(r"\b(?:struct|class)\s+" + name + r"\b[^;{()]*\{", d.text):
                    self.melden(d, m.start(), f"The program defines the tests' key {name}")
            for m in re.finditer(r"\b" + TESTZUGANG + r"\b", d.text):
                if not re.match(r"#\s*ifn?def\b", d.text[d.text.rfind("\n", 0, m.start()) + 1:m.start()].strip()):
                    self.melden(d, m.start(), f"The program names {TESTZUGANG}, which only the tests' units are given")
            # 5: const_cast.
            for m in re.finditer(r"\bconst_cast\s*<", d.text):
                self.melden(d, m.start(), "A const_cast in the program, which takes constness off what it casts")
            for b in self.alle[d.rel]:
                self.bereich_prüfen(d, b, rec)
        return self.funde

    def bereich_prüfen(self, d, b, rec):
        # 1: a record's members.
        if b.art == "class" and b.name in self.records and any(x is b for _, x in self.klassen.get(b.name, [])):
            for aussage, pos in b.aussagen:
                if not self.ist_daten(aussage) or re.search(r"\bstatic\b", aussage):
                    continue
                ohne_init = re.split(r"=|\{", aussage)[0]
                if re.search(r"\bmutable\b|[*&]", ohne_init):
                    self.melden(d, pos + len(aussage) - len(aussage.lstrip()),
                                f"A record ({b.name}) holds a pointer, a reference or a mutable member")
        # 2: a writable way into the records kept beyond a call.
        if rec:
            for aussage, pos in b.aussagen:
                if not self.ist_daten(aussage):
                    continue
                typ = re.split(r"=|\{", aussage)[0]
                statisch = re.search(r"\b(static|thread_local|extern|inline)\b", typ)
                if b.art in ("function", "block", "init") and not statisch:
                    continue
                wege = self.writable(typ)
                if b.art == "class" and not statisch:
                    wege.discard("&")  # a reference member binds for the object's life (the engine's runs)
                if wege:
                    self.melden(d, pos + len(aussage) - len(aussage.lstrip()),
                                "A variable outside a call keeps a writable way into the records")
        if b.art != "function":
            return
        körper = d.text[b.anfang + len(b.kopf) + 1:b.ende]
        # 4: a coroutine with a writable reference or pointer.
        if re.search(r"\bco_(await|yield|return)\b", körper):
            for typ, name in b.parameter:
                if re.search(r"[*&]", typ) and not re.search(r"&&", typ) and not re.match(r"^\s*const\b", typ) \
                        and not re.search(r"\bconst\s*[*&]\s*$", typ):
                    self.melden(d, b.anfang + len(b.kopf) - len(b.kopf.lstrip()),
                                f"A coroutine takes a writable reference or pointer ({name})")
        # 3: a lambda that keeps a writable reference parameter past the call.
        if b.fänge is None:
            return
        vor = b.kopf[:b.kopf.rfind("[" + b.fänge + "]")].rstrip()
        behalten = re.search(r"\breturn$", vor) or (re.search(r"[^=!<>+\-*/%&|^]=$", vor)
                                                    and not re.search(r"\bauto\s*&?\s*" + NAME + r"\s*=$", vor))
        if not behalten:
            return
        fänge = [f.strip() for f in b.fänge.split(",") if f.strip()]
        namen = set()
        for f in fänge:
            if f == "&":
                namen |= set(re.findall(NAME, körper))
            elif f.startswith("&"):
                namen.add(f[1:].strip())
        x = b.oben
        while x is not None and x.art != "class" and x.art != "namespace":
            if x.art == "function":
                for typ, name in x.parameter:
                    if name in namen and re.search(r"(?<!&)&\s*$", typ) and not re.search(r"\bconst\b", typ) \
                            and set(re.findall(NAME, typ)) & self.arten:
                        self.melden(d, b.anfang + len(b.kopf) - len(b.kopf.lstrip()),
                                    f"A lambda kept past the call captures the writable reference {name}")
            x = x.oben


def main(argv):
    if len(argv) == 2 and argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0
    if len(argv) != 2 or argv[1].startswith("-"):
        print("usage: check-bearbeiten.py SOURCE_DIR", file=sys.stderr)
        return 2
    wurzel = argv[1]
    if not os.path.isdir(wurzel) or not os.access(wurzel, os.R_OK | os.X_OK):
        print(f"check-bearbeiten: cannot read the folder {wurzel}", file=sys.stderr)
        return 2
    try:
        p = Prüfung(os.path.abspath(wurzel))
        if "Projekt" not in p.records:
            print(f"check-bearbeiten: {wurzel} declares no struct Projekt (not the program's tree?)", file=sys.stderr)
            return 2
        funde = p.prüfen()
    except Lesefehler as e:
        print(f"check-bearbeiten: cannot read {e}", file=sys.stderr)
        return 2
    for f in funde:
        print(f)
    return 1 if funde else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
