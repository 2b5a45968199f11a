#!/usr/bin/python3
"""The one writer as the compiler reads the program (tools/check-bearbeiten.sh
runs it; the rules it holds are said there).

  usage: check-bearbeiten-ast.py SOURCE_DIR COMPILE_COMMANDS [JOBS]

Reads every translation unit of the program in COMPILE_COMMANDS (a build's
compile_commands.json) with clang (libclang, Debian's python3-clang-16) and
names each place that breaks a rule, one "TEXT: FILE:LINE" a line; exits 1
when there was one, 2 when a unit could not be read. Only units that include
the records' headers can reach the records; in a Ninja build the others are
passed over by what the compiler wrote of their includes (ninja -t deps).
"""
import json
import os
import re
import shlex
import subprocess
import sys
from multiprocessing import Pool

import clang.cindex as ci

K = ci.CursorKind
FUNKTIONEN = (K.FUNCTION_DECL, K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.FUNCTION_TEMPLATE,
              K.CONVERSION_FUNCTION)

# Windows and page models: the program outside the records' own room
# (project/: the document, its edits and the commands). calc/ is looked at
# like any page but for what holds the records for the length of a run, by
# qualified name (a field's own, a local's or a lambda's function's): the
# session, which runs the commands and the recalculation, the engine's state
# between runs and the engine's run over a section or a manhole.
ERLAUBT_HALTEN = ("Projekt_Sitzung::", "Berechnung_Stand::", "Haltung_Lauf::", "Schacht_Ort::")
# Friends that each guarded class may have, and no others.
FREUNDE = {
    "Projekt_Dokument": {"Dokument_Zugang", "Projekt_Umfeld"},
    "Dokument_Schlüssel": {"Projekt_Dokument", "Dokument_Zugang"},
    "Projekt_Umfeld": {"Projekt_Sitzung", "Umfeld_Zugang"},
}
# The tests' ways in and the commands' surroundings: only the session names
# Projekt_Umfeld outside project/.
SITZUNG_DATEIEN = ("calc/Projekt_Sitzung.h", "calc/Projekt_Sitzung.cpp")

TEXT_SCHREIBT = ("A window or page model changes the records itself (Bearbeiten(), Ausführen) "
                 "instead of a typed edit through the document")
TEXT_UMFELD = ("A window or page model builds the project commands' surroundings (Projekt_Umfeld, "
               "Umfeld_Zugang), which only the session makes")
TEXT_HÄLT = ("A window or page model keeps the records writable beyond a call (a Projekt& or Projekt* "
             "that is no parameter)")
TEXT_LAMBDA = "A window or page model keeps a lambda that captures the records writable"
TEXT_FELD = "A window or page model keeps a writable pointer or reference into a record's field"
TEXT_CAST = "Constness cast off the records"
TEXT_PRIVAT = "A window or page model names what the document keeps private"
TEXT_FREUND = "A friend beyond the one writer's list"
TEXT_LESEN = "The check could not read"


class Quelle:
    def __init__(self, root):
        self.root = root.rstrip("/") + "/"
        self.record_namen, self.record_köpfe = Records(self.root)
        namen = "|".join(sorted(self.record_namen, key=len, reverse=True))
        self.record_re = re.compile(r"(?<![\w:])(" + namen + r")\b")

    def rel(self, cursor):
        f = cursor.location.file
        if f is None:
            return None
        name = os.path.normpath(os.path.join(os.getcwd(), f.name))
        if not name.startswith(self.root):
            return None
        return name[len(self.root):]

    @staticmethod
    def programm(rel):
        if rel is None or rel.startswith(("build", "testing/", "bench/", "tools/")):
            return False
        return "/tests/" not in "/" + rel

    @staticmethod
    def fenster(rel):
        return not rel.startswith("project/")

    def schreibbar(self, typ, nur=None):
        """True when the type spelled (canonical) reaches a record writable
        (nur: that record alone): a pointer or reference to it not const, a
        reference_wrapper of it, a function that takes it so."""
        for m in self.record_re.finditer(typ):
            if nur is not None and m.group(1) != nur:
                continue
            vor = typ[:m.start()]
            nach = typ[m.end():]
            if vor.endswith("const "):
                continue
            if re.match(r"\s*(const\s*)?[*&]", nach) or vor.endswith("reference_wrapper<"):
                return True
        return False

    def record_typ(self, typ):
        return self.record_re.search(typ) is not None


def Records(root):
    """The records, Projekt and the *_Daten structures the project folder
    declares, and the headers that declare them (project/...)."""
    namen = {"Projekt"}
    köpfe = {"project/Projekt.h"}
    ordner = os.path.join(root, "project")
    if os.path.isdir(ordner):
        for datei in os.listdir(ordner):
            if datei.endswith(".h"):
                with open(os.path.join(ordner, datei), encoding="utf-8", errors="replace") as f:
                    gefunden = re.findall(r"^\s*struct\s+(\w+_Daten)\s*\{", f.read(), re.M)
                if gefunden:
                    namen.update(gefunden)
                    köpfe.add("project/" + datei)
    return namen, köpfe


def Erlaubt(name):
    return name is not None and name.startswith(ERLAUBT_HALTEN)


def Qualifiziert(cursor):
    teile = []
    c = cursor
    while c is not None and c.kind != K.TRANSLATION_UNIT:
        if c.spelling:
            teile.append(c.spelling)
        c = c.semantic_parent
    return "::".join(reversed(teile))


def Kanonisch(cursor):
    try:
        return cursor.type.get_canonical().spelling
    except Exception:
        return ""


class Prüfung:
    def __init__(self, quelle):
        self.q = quelle
        self.gesehen = set()  # headers already read in this process
        self.funde = set()

    def melden(self, text, cursor, rel):
        self.funde.add("%s: %s:%d" % (text, rel, cursor.location.line))

    def einheit(self, tu):
        for kind in tu.cursor.get_children():
            rel = self.q.rel(kind)
            if rel is None or not self.q.programm(rel):
                continue
            schlüssel = (rel, kind.location.line, kind.location.column)
            if schlüssel in self.gesehen:
                continue
            self.gesehen.add(schlüssel)
            self.gehen(kind, [], None)

    def gehen(self, c, lambdas, funktion):
        rel = self.q.rel(c)
        if rel is None or not self.q.programm(rel):
            return
        fenster = self.q.fenster(rel)
        k = c.kind

        if k in FUNKTIONEN:
            funktion = Qualifiziert(c)
        if k in (K.CLASS_DECL, K.STRUCT_DECL, K.CLASS_TEMPLATE) and c.is_definition():
            self.freunde(c, rel)
        if k == K.CXX_CONST_CAST_EXPR or k == K.CSTYLE_CAST_EXPR:
            self.cast(c, rel)
        if fenster:
            if k in (K.FIELD_DECL, K.VAR_DECL):
                self.hält(c, rel, funktion)
            elif k in (K.CALL_EXPR, K.MEMBER_REF_EXPR, K.DECL_REF_EXPR):
                self.ruft(c, rel, lambdas, funktion)
            elif k == K.TYPE_REF:
                self.umfeld(c, rel)
            elif k == K.UNARY_OPERATOR:
                self.adresse(c, rel)
            elif k == K.CONSTRUCTOR:
                self.bindet(c, rel)
            elif k == K.VARIABLE_REF and lambdas and not Erlaubt(funktion):
                ziel = c.referenced
                if ziel is not None and self.q.schreibbar(Kanonisch(ziel)):
                    self.melden(TEXT_LAMBDA, c, rel)
        if k == K.LAMBDA_EXPR:
            lambdas = lambdas + [c]
        for kind in c.get_children():
            self.gehen(kind, lambdas, funktion)

    # ---------------------------------------------------------------- rules

    def hält(self, c, rel, funktion):
        """A variable or field that holds the records writable, whatever
        alias, macro or declarator spelled it: the records as a whole in no
        variable that is no parameter, a part of them in no field and no
        variable that outlives its call."""
        typ = Kanonisch(c)
        if not self.q.schreibbar(typ):
            return
        lokal = (c.kind == K.VAR_DECL and c.semantic_parent is not None
                 and c.semantic_parent.kind not in (K.TRANSLATION_UNIT, K.NAMESPACE, K.STRUCT_DECL, K.CLASS_DECL,
                                                    K.CLASS_TEMPLATE)
                 and c.storage_class != ci.StorageClass.STATIC)
        if lokal and not self.q.schreibbar(typ, nur="Projekt"):
            return
        if Erlaubt(Qualifiziert(c) if not lokal else funktion):
            return
        self.melden(TEXT_HÄLT, c, rel)

    def ruft(self, c, rel, lambdas, funktion):
        ziel = c.referenced
        if ziel is None:
            return
        eltern = ziel.semantic_parent
        eltern_name = eltern.spelling if eltern is not None else ""
        if ziel.kind == K.CXX_METHOD and ziel.spelling == "Ausführen" and c.kind == K.CALL_EXPR:
            if self.änderung(eltern):
                self.melden(TEXT_SCHREIBT, c, rel)
        if (eltern_name == "Projekt_Dokument" and ziel.access_specifier == ci.AccessSpecifier.PRIVATE
                and c.kind in (K.MEMBER_REF_EXPR, K.DECL_REF_EXPR)):
            self.melden(TEXT_PRIVAT + " (" + ziel.spelling + ")", c, rel)
        # A variable of the call declared outside the lambda that uses it:
        # captured, by [&] as much as by name.
        if lambdas and c.kind == K.DECL_REF_EXPR and ziel.kind in (K.VAR_DECL, K.PARM_DECL):
            innen = lambdas[-1].extent
            ort = ziel.location
            drinnen = (ort.file is not None and innen.start.file is not None
                       and ort.file.name == innen.start.file.name
                       and (innen.start.line, innen.start.column) <= (ort.line, ort.column)
                       <= (innen.end.line, innen.end.column))
            eltern = ziel.semantic_parent
            lokal = eltern is not None and eltern.kind in FUNKTIONEN + (K.LAMBDA_EXPR,)
            if not drinnen and lokal and not Erlaubt(funktion) and self.q.schreibbar(Kanonisch(ziel)):
                self.melden(TEXT_LAMBDA, c, rel)

    def änderung(self, klasse):
        """True for Projekt_Änderung and what derives from it."""
        gesehen = set()
        stapel = [klasse]
        while stapel:
            k = stapel.pop()
            if k is None or k.hash in gesehen:
                continue
            gesehen.add(k.hash)
            if k.spelling == "Projekt_Änderung":
                return True
            for basis in k.get_children():
                if basis.kind == K.CXX_BASE_SPECIFIER:
                    stapel.append(basis.referenced)
        return False

    def umfeld(self, c, rel):
        ziel = c.referenced
        if ziel is None or ziel.spelling not in ("Projekt_Umfeld", "Umfeld_Zugang", "Dokument_Zugang"):
            return
        if ziel.spelling == "Projekt_Umfeld" and rel in SITZUNG_DATEIEN:
            return
        if ziel.spelling == "Dokument_Zugang":
            self.melden(TEXT_SCHREIBT, c, rel)
        else:
            self.melden(TEXT_UMFELD, c, rel)

    def record_feld(self, c):
        """c is (under casts and parentheses) a field of a record, on a
        record that is not const."""
        while c.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR):
            kinder = list(c.get_children())
            if len(kinder) != 1:
                return False
            c = kinder[0]
        if c.kind != K.MEMBER_REF_EXPR:
            return False
        feld = c.referenced
        if feld is None or feld.kind != K.FIELD_DECL:
            return False
        träger = feld.semantic_parent
        if träger is None or träger.spelling not in self.q.record_namen:
            return False
        return not Kanonisch(c).startswith("const ")

    def adresse(self, c, rel):
        """&record.field: a writable pointer into the records, which a page
        has no business to take (an edit writes the field itself)."""
        kinder = list(c.get_children())
        if len(kinder) != 1:
            return
        zeichen = [t.spelling for t in c.get_tokens()][:1]
        if zeichen != ["&"]:
            return
        if self.record_feld(kinder[0]):
            self.melden(TEXT_FELD, c, rel)

    def bindet(self, c, rel):
        """A constructor that binds a reference member to a record's field:
        each member initializer is the member's MEMBER_REF followed by its
        expression."""
        kinder = list(c.get_children())
        for feld, wert in zip(kinder, kinder[1:]):
            if feld.kind != K.MEMBER_REF or feld.referenced is None:
                continue
            typ = Kanonisch(feld.referenced)
            if typ.endswith("&") and not typ.startswith("const ") and self.record_feld(wert):
                self.melden(TEXT_FELD, feld, rel)

    def cast(self, c, rel):
        """A cast that takes constness off the records (or off something
        reached through them): a const_cast to a record type or of an
        expression that reads the records, a C-style cast likewise."""
        ziel = Kanonisch(c)
        if c.kind == K.CSTYLE_CAST_EXPR:
            # An expression's type has no reference: the written type tells
            # a cast to a reference or pointer from one to a copy.
            geschrieben = ""
            tiefe = 0
            for t in c.get_tokens():
                if t.spelling == "(":
                    tiefe += 1
                elif t.spelling == ")":
                    tiefe -= 1
                    if tiefe == 0:
                        break
                geschrieben += t.spelling + " "
            if ziel.startswith("const ") or not re.search(r"[*&]", geschrieben):
                return
        if self.q.record_typ(ziel) and c.kind == K.CXX_CONST_CAST_EXPR:
            self.melden(TEXT_CAST + " (const_cast)", c, rel)
            return
        for kind in c.walk_preorder():
            if kind is c:
                continue
            typ = Kanonisch(kind)
            if typ.startswith("const ") and self.q.record_typ(typ):
                self.melden(TEXT_CAST + (" (const_cast)" if c.kind == K.CXX_CONST_CAST_EXPR else " (C-style cast)"),
                            c, rel)
                return

    def freunde(self, klasse, rel):
        erlaubt = FREUNDE.get(klasse.spelling)
        if erlaubt is None:
            return
        for kind in klasse.get_children():
            if kind.kind != K.FRIEND_DECL:
                continue
            for f in kind.get_children():
                name = f.referenced.spelling if f.referenced is not None else f.spelling
                name = name.split()[-1] if name else name
                if name not in erlaubt:
                    self.melden("%s (%s befriends %s)" % (TEXT_FREUND, klasse.spelling, name), kind, rel)


# ---------------------------------------------------------------- units

def Argumente(eintrag):
    teile = eintrag.get("arguments") or shlex.split(eintrag["command"])
    # The launcher (ccache) and the compiler; the output and the depfile.
    while teile and not teile[0].startswith("-") and not teile[0].endswith(("++", "g++", "c++", "clang++")):
        teile = teile[1:]
    teile = teile[1:]
    aus = []
    überspringen = False
    for t in teile:
        if überspringen:
            überspringen = False
            continue
        if t in ("-o", "-MF", "-MT", "-MQ"):
            überspringen = True
            continue
        if (t in ("-c", "-MD", "-MMD") or t.startswith("-Werror") or t == eintrag["file"]
                or t.endswith(os.path.basename(eintrag["file"]))):
            continue
        aus.append(t)
    # Warnings are the build's to tell; a cast the build refuses is still read.
    return aus + ["-Wno-error", "-Wno-unknown-warning-option", "-Wno-unused-command-line-argument"]


_prüfung = None
_index = None


def _start(root):
    global _prüfung, _index
    _prüfung = Prüfung(Quelle(root))
    _index = ci.Index.create()


def _einheit(eintrag):
    os.chdir(eintrag["directory"])
    try:
        tu = _index.parse(eintrag["file"], args=Argumente(eintrag))
    except ci.TranslationUnitLoadError:
        return ["%s: %s" % (TEXT_LESEN, eintrag["file"])], True
    fehler = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    if fehler:
        return ["%s: %s (%s)" % (TEXT_LESEN, eintrag["file"], fehler[0].spelling)], True
    _prüfung.funde = set()
    _prüfung.einheit(tu)
    return sorted(_prüfung.funde), False


def Einheiten(root, datenbank):
    quelle = Quelle(root)
    with open(datenbank, encoding="utf-8") as f:
        alle = json.load(f)
    einheiten = {}
    for e in alle:
        datei = os.path.normpath(os.path.join(e["directory"], e["file"]))
        if not datei.startswith(quelle.root):
            continue
        rel = datei[len(quelle.root):]
        if not quelle.programm(rel):
            continue
        einheiten.setdefault(datei, dict(e, file=datei))
    # Units that include no header of the records cannot reach them: those
    # the build's dependencies name without one (units it has not built yet
    # are read all the same).
    build = os.path.dirname(os.path.abspath(datenbank))
    if os.path.exists(os.path.join(build, ".ninja_deps")):
        try:
            deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                                  check=True).stdout
        except (OSError, subprocess.CalledProcessError):
            deps = ""
        ohne = set()
        einheit, mit_records = None, False
        for zeile in deps.splitlines() + [""]:
            pfad = zeile.strip()
            if not zeile.startswith(" ") or not pfad:
                if einheit is not None and not mit_records:
                    ohne.add(einheit)
                einheit, mit_records = None, False
                continue
            voll = os.path.normpath(os.path.join(build, pfad))
            if einheit is None:
                einheit = voll
            mit_records = mit_records or voll[len(quelle.root):] in quelle.record_köpfe
        einheiten = {d: e for d, e in einheiten.items() if d not in ohne}
    return list(einheiten.values())


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    root = os.path.abspath(sys.argv[1])
    datenbank = os.path.abspath(sys.argv[2])
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else len(os.sched_getaffinity(0))
    einheiten = Einheiten(root, datenbank)
    # The largest units first, so that no worker is left with one at the end.
    einheiten.sort(key=lambda e: -os.path.getsize(e["file"]))
    funde = set()
    unlesbar = False
    with Pool(max(1, jobs), initializer=_start, initargs=(root,)) as pool:
        for f, fehler in pool.imap_unordered(_einheit, einheiten, chunksize=1):
            funde.update(f)
            unlesbar = unlesbar or fehler
    for f in sorted(funde):
        print(f)
    if unlesbar:
        return 2
    return 1 if funde else 0


if __name__ == "__main__":
    sys.exit(main())
