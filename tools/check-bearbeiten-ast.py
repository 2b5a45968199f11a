#!/usr/bin/python3
"""The one writer as the compiler reads the program (tools/check-bearbeiten.sh
runs it; the rules it holds are said there).

  usage: check-bearbeiten-ast.py SOURCE_DIR COMPILE_COMMANDS [JOBS]

Reads every translation unit of the program in COMPILE_COMMANDS (a build's
compile_commands.json) with clang (libclang, Debian's python3-clang-16),
each whole (every function body) and twice: with NDEBUG and QT_NO_DEBUG
defined and with both undefined, whichever of the two the build compiles
(so the lines under #ifdef NDEBUG and under its opposite, and assert() and
Q_ASSERT, are read either way). It names each place that breaks a rule, one
"TEXT: FILE:LINE" a line; exits 1 when there was one, 2 when a unit could
not be read. The records are found first, from Projekt's definition: the
types of project/ that Projekt holds, directly or through others, not as
const, and the bases of each, wherever they are declared.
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
T = ci.TypeKind
FUNKTIONEN = (K.FUNCTION_DECL, K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.FUNCTION_TEMPLATE,
              K.CONVERSION_FUNCTION)
KLASSEN = (K.STRUCT_DECL, K.CLASS_DECL, K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION, K.UNION_DECL)
ZEIGER = (T.POINTER, T.LVALUEREFERENCE, T.RVALUEREFERENCE, T.MEMBERPOINTER, T.BLOCKPOINTER)
FELDER = (T.CONSTANTARRAY, T.INCOMPLETEARRAY, T.VARIABLEARRAY, T.DEPENDENTSIZEDARRAY, T.VECTOR)
CASTS = (K.CXX_STATIC_CAST_EXPR, K.CXX_REINTERPRET_CAST_EXPR, K.CSTYLE_CAST_EXPR, K.CXX_FUNCTIONAL_CAST_EXPR)
# Integers wide enough to keep an address.
ADRESS_ZAHLEN = (T.LONG, T.ULONG, T.LONGLONG, T.ULONGLONG, T.INT128, T.UINT128)

# Windows and page models: the program outside the records' own room
# (project/: the document, its edits and the commands). calc/ is looked at
# like any page but for the classes that hold the records for the length of
# a run, each named by the file that declares it and its name: the engine's
# state between runs and the engine's run over a section or a manhole. Their
# fields, and the variables and lambdas of their member functions, may hold
# the records. (The session holds them only to read: its recalculation is an
# edit the document runs.)
ERLAUBT_HALTEN = {
    ("calc/Berechnung_Stand.h", "Berechnung_Stand"),
    ("calc/Haltung_Stufen.h", "Haltung_Lauf"),
    ("calc/Schacht_Stufen.h", "Schacht_Ort"),
}
# Friends that each guarded class may have, and no others.
FREUNDE = {
    "Projekt_Dokument": {"Dokument_Zugang"},
    "Dokument_Schlüssel": {"Projekt_Dokument", "Dokument_Zugang"},
    "Umfeld_Schlüssel": {"Projekt_Umfeld"},
    "Projekt_Umfeld": {"Projekt_Sitzung", "Umfeld_Zugang"},
    "Projekt_Sitzung": {"Sitzung_Beschäftigt"},
}
# The document, the commands' surroundings and the session: their public
# surfaces hand the records out only to read.
OBERFLÄCHEN = {
    ("project/Projekt_Dokument.h", "Projekt_Dokument"),
    ("project/Projekt_Umfeld.h", "Projekt_Umfeld"),
    ("calc/Projekt_Sitzung.h", "Projekt_Sitzung"),
}
# The tests' ways in (testing/), which no program code names but as a
# friend of the class it opens.
ZUGÄNGE = ("Dokument_Zugang", "Umfeld_Zugang")
# The files that may name the commands' surroundings outside project/.
SITZUNG_DATEIEN = ("calc/Projekt_Sitzung.h", "calc/Projekt_Sitzung.cpp")
# The functions of the standard library that hand out a place's address or
# a reference to it to keep, and those that keep what they are given.
ADRESSE_VON = {"addressof", "ref", "__addressof"}
BINDEN = {"bind", "bind_front", "bind_back"}
# The members by which an object takes what it is given to keep (beside its
# constructors).
HALTEN = {"operator=", "emplace", "emplace_back", "emplace_front", "push_back", "push_front", "insert", "assign",
          "reset", "append", "setValue"}
# Functions that wrap a value in a type that does not show it.
VERPACKEN = {("std", "make_any"), ("QVariant", "fromValue"), ("QVariant", "setValue")}
# The configurations every unit is read in: these macros all defined, and
# all undefined.
SCHALTER = ("NDEBUG", "QT_NO_DEBUG")

TEXT_SCHREIBT = ("A window or page model changes the records itself (Bearbeiten(), Ausführen) "
                 "instead of a typed edit through the document")
TEXT_UMFELD = ("A window or page model builds the project commands' surroundings (Projekt_Umfeld, "
               "Umfeld_Zugang), which only the session makes")
TEXT_ZUGANG = "The program names the tests' way to the records (Dokument_Zugang, Umfeld_Zugang)"
TEXT_HÄLT = "A window or page model keeps the records writable beyond a call"
TEXT_LAMBDA = "A window or page model keeps a lambda that captures the records writable"
TEXT_FELD = "A window or page model takes a writable pointer or reference into the records"
TEXT_BINDEN = "A window or page model binds the records writable into what it makes (std::bind)"
TEXT_VERSTECKT = ("A window or page model hands the records writable to a type that does not show them "
                  "(a reference or pointer kept unseen)")
TEXT_GELIEHEN = "A window or page model takes the address of a part of the records lent to it by reference"
TEXT_CAST = "Constness cast off the records"
TEXT_CONST_CAST = "A const_cast in the program, which takes constness off whatever it casts"
TEXT_QT_INNEN = "The program reaches behind a Qt value's copy on write (data_ptr)"
TEXT_PRIVAT = "A window or page model names what the document keeps private"
TEXT_FREUND = "A friend beyond the one writer's list"
TEXT_OBERFLÄCHE = "The document, the commands' surroundings or the session hand out the records writable"
TEXT_MUTABLE = "A record has a mutable member, writable through the records the document hands out to read"
TEXT_GLOBAL = "A file of project/ declares a writable global or static of the records"
TEXT_TESTKOPF = "The program includes a header of the tests or the test helpers"
TEXT_LESEN = "The check could not read"


def Programm(rel):
    """A file of the program: not the build, the test helpers, the
    benchmarks, the tools or a tests/ folder."""
    if rel is None or rel.startswith(("build", "testing/", "bench/", "tools/")):
        return False
    return not Testdatei(rel)


def Testdatei(rel):
    return "/tests/" in "/" + rel


def Relativ(root, name):
    name = os.path.normpath(os.path.join(os.getcwd(), name))
    return name[len(root):] if name.startswith(root) else None


def Eigene(root, cursor):
    """The file of the program (below root, not the build) that declares
    cursor, or None."""
    datei = cursor.location.file if cursor is not None else None
    rel = Relativ(root, datei.name) if datei is not None else None
    return None if rel is None or rel.startswith("build") else rel


# ---------------------------------------------------------------- records

class Records:
    """The records: Projekt (project/Projekt.h), every class of project/ that
    it holds, directly or through others (in a field, an array, a template's
    argument, behind a pointer), not as const, and the bases of each,
    wherever declared (a base from common/ is part of the record). Read from
    a unit of project/ that includes nothing but the header, in both
    configurations.
      klassen: {USR: (name, file)}
      teile: the canonical types a record holds as a value, the records'
        own and their fields' (QString, int32_t, a vector of sections ...)
      funde: the mutable members of the records and of the program's own
        classes the records hold by value (an Array1 of sections), which
        anyone could write through the records read as const."""

    def __init__(self):
        self.klassen = {}
        self.teile = set()
        self.funde = set()

    def lesen(self, root, eintrag, argumente):
        os.chdir(eintrag["directory"])
        quelle = os.path.join(root, "project", "records_lesen.cpp")
        try:
            tu = ci.Index.create().parse(
                quelle, args=argumente, unsaved_files=[(quelle, '#include "project/Projekt.h"\n')],
                options=ci.TranslationUnit.PARSE_SKIP_FUNCTION_BODIES)
        except ci.TranslationUnitLoadError:
            return False
        projekt = next((c for c in tu.cursor.get_children()
                        if c.kind == K.STRUCT_DECL and c.spelling == "Projekt" and c.is_definition()), None)
        if projekt is None:
            return False
        gesehen = set()

        def klasse_lesen(typ, record, wert):
            """A class held by value by the records (record: a record of its
            own, else a class of the program or a template it is made
            of): its fields (as instantiated) and bases."""
            klasse = typ.get_declaration()
            schlüssel = (typ.spelling, record, wert)
            if schlüssel in gesehen:
                return
            gesehen.add(schlüssel)
            rel = Eigene(root, klasse)
            if record:
                self.klassen[klasse.get_usr()] = (klasse.spelling, rel)
            for feld in typ.get_fields():
                if wert and rel is not None and feld.is_mutable_field():
                    self.funde.add("%s (%s): %s:%d" % (TEXT_MUTABLE, feld.spelling, Eigene(root, feld) or rel,
                                                       feld.location.line))
                typ_lesen(feld.type, feld.type.get_canonical().is_const_qualified(), wert)
            definition = klasse.get_definition()
            if definition is None:
                muster = ci.conf.lib.clang_getSpecializedCursorTemplate(klasse)
                definition = muster.get_definition() if muster is not None else None
            for kind in definition.get_children() if definition is not None else []:
                if kind.kind != K.CXX_BASE_SPECIFIER:
                    continue
                basis = kind.type.get_canonical()
                if basis.kind == T.RECORD and Eigene(root, basis.get_declaration()) is not None:
                    # A base of a record is part of it, wherever declared.
                    klasse_lesen(basis, record, wert)

        def typ_lesen(typ, konst, wert):
            typ = typ.get_canonical()
            if typ.kind in ZEIGER:
                ziel = typ.get_pointee()
                typ_lesen(ziel, ziel.is_const_qualified(), False)
                return
            if typ.kind in FELDER:
                element = typ.get_array_element_type() if typ.kind != T.VECTOR else typ.element_type
                typ_lesen(element, konst or element.is_const_qualified(), wert)
                return
            if not konst and wert:
                self.teile.add(typ.spelling)
            if typ.kind != T.RECORD:
                return
            rel = Eigene(root, typ.get_declaration())
            if rel is not None:
                klasse_lesen(typ, not konst and rel.startswith("project/"), wert)
            for i in range(max(0, typ.get_num_template_arguments())):
                arg = typ.get_template_argument_type(i)
                if arg.kind != T.INVALID:
                    typ_lesen(arg, arg.is_const_qualified(), wert)

        self.teile.add(projekt.type.get_canonical().spelling)
        klasse_lesen(projekt.type.get_canonical(), True, True)
        return True


def Records_Lesen(root, einträge):
    eigene = [e for e in einträge if Relativ(root, os.path.join(e["directory"], e["file"])) is not None]
    eintrag = next((e for e in eigene if Relativ(root, os.path.join(e["directory"], e["file"])).startswith("project/")),
                   eigene[0] if eigene else None)
    if eintrag is None:
        return None
    records = Records()
    (_, a), (_, b) = Konfigurationen(Argumente(eintrag))
    if not records.lesen(root, eintrag, a):
        return None
    kopf = dict(eintrag, file=os.path.join(root, "project", "Projekt.h"))
    zeilen_a, zeilen_b = (Programmzeilen(root, kopf, Vorverarbeiten(kopf, x + ["-x", "c++"])) for x in (a, b))
    if (zeilen_a is None or zeilen_b is None or zeilen_a[0] != zeilen_b[0]) and not records.lesen(root, eintrag, b):
        return None
    return records


# Templates that hold their arguments as values: a record in one is a copy
# (a part of the records where it stands in them), as in an array.
WERTE_VORLAGEN = {
    "std::vector", "std::deque", "std::list", "std::forward_list", "std::map", "std::multimap", "std::set",
    "std::multiset", "std::unordered_map", "std::unordered_multimap", "std::unordered_set",
    "std::unordered_multiset", "std::array", "std::optional", "std::pair", "std::tuple", "std::variant",
    "QList", "QMap", "QMultiMap", "QHash", "QMultiHash", "QSet", "QVarLengthArray", "QCache",
}

# Templates that hold nothing of their argument.
STUMME_VORLAGEN = {
    "std::allocator", "std::default_delete", "std::less", "std::greater", "std::equal_to", "std::hash",
    "std::char_traits",
}


class Typen:
    """What a type can do with the records, whatever alias, macro or
    declarator spelled it (its canonical type):
    2: it reaches a record, or a part of one, that is not const, so that
       what holds it can write the records: a pointer or reference to one,
       and whatever holds such (an array, a template's argument: a span, a
       smart pointer, a reference_wrapper, an optional, a container, a
       std::function that takes or gives one, a pointer template of one's
       own; a field or base of the program's own class, public or not);
    1: it is a record, or a part of one, as a value: a copy, harmless as
       such, but a pointer to it reaches the records;
    0: neither."""

    def __init__(self, records, root):
        self.records = records
        self.root = root
        self.gemerkt = {}

    def erreicht(self, typ, tief=True):
        """tief: also through the fields and bases of the program's own
        classes (a helper or handle that holds a pointer, in public or
        not)."""
        typ = typ.get_canonical()
        schlüssel = (typ.spelling, tief)
        if schlüssel not in self.gemerkt:
            self.gemerkt[schlüssel] = 0  # a type that holds itself
            self.gemerkt[schlüssel] = self._erreicht(typ, tief)
        return self.gemerkt[schlüssel]

    def _erreicht(self, typ, tief):
        art = typ.kind
        if art in ZEIGER:
            return 2 if self.erreicht(typ.get_pointee(), tief) else 0
        if art in FELDER:
            return self.erreicht(typ.get_array_element_type() if art != T.VECTOR else typ.element_type, tief)
        if art in (T.FUNCTIONPROTO, T.FUNCTIONNOPROTO):
            teile = [typ.get_result()] + (list(typ.argument_types()) if art == T.FUNCTIONPROTO else [])
            return 2 if any(self.erreicht(t, tief) == 2 for t in teile) else 0
        if art != T.RECORD:
            return 0
        klasse = typ.get_declaration()
        if klasse.get_usr() in self.records:
            return 0 if typ.is_const_qualified() else 1
        argumente = [typ.get_template_argument_type(i) for i in range(max(0, typ.get_num_template_arguments()))]
        argumente = [a for a in argumente if a.kind != T.INVALID]
        if argumente:
            vorlage = Vorlage(klasse)
            if vorlage in STUMME_VORLAGEN:
                return 0
            stufen = [self.erreicht(a, tief) for a in argumente]
            if vorlage in WERTE_VORLAGEN:
                return max(stufen)
            # Any other template: what its fields make of its arguments (a
            # pointer to one, a copy of one, nothing: a table of member
            # pointers). Where they cannot all be seen (the template is not
            # instantiated, or has bases, which clang does not show of an
            # instantiation), a record it is given counts as held behind a
            # pointer.
            muster = ci.conf.lib.clang_getSpecializedCursorTemplate(klasse)
            basen = muster is not None and any(k.kind == K.CXX_BASE_SPECIFIER for k in muster.get_children())
            if typ.get_size() < 0 or basen:
                return 2 if max(stufen) else 0
            return max([self.erreicht(f.type, tief) for f in typ.get_fields()], default=0)
        if not tief or klasse.location.file is None:
            return 0
        rel = Relativ(self.root, klasse.location.file.name)
        if rel is None or rel.startswith("build"):
            return 0
        # A class of the program: what its fields and bases reach, public
        # or not (a member function of its own could hand a private one
        # out; the copies of records it holds are its own).
        definition = klasse.get_definition()
        if definition is None:
            return 0
        for kind in definition.get_children():
            if kind.kind in (K.CXX_BASE_SPECIFIER, K.FIELD_DECL) and self.erreicht(kind.type, tief) == 2:
                return 2
        return 0


def Vorlage(klasse):
    """The qualified name of the template a class is made of, without the
    standard library's inline namespaces."""
    name = Qualifiziert(klasse)
    return re.sub(r"::__\w+(?=::)", "", name)


def Erlaubt(klasse, root):
    """klasse is one of the holders the rule allows: its declaration's file
    and its name."""
    if klasse is None or klasse.kind not in KLASSEN:
        return False
    definition = klasse.get_definition() or klasse
    datei = definition.location.file
    return datei is not None and (Relativ(root, datei.name), Qualifiziert(klasse)) in ERLAUBT_HALTEN


def Klasse_Von(cursor):
    """The class a member (a field, a member function, a static member)
    belongs to, or None."""
    eltern = cursor.semantic_parent if cursor is not None else None
    return eltern if eltern is not None and eltern.kind in KLASSEN else None


def Qualifiziert(cursor):
    teile = []
    c = cursor
    while c is not None and c.kind != K.TRANSLATION_UNIT:
        teile.append(c.spelling or "(anonym)")
        c = c.semantic_parent
    return "::".join(reversed(teile))


def Ohne_Hülle(c):
    """c under implicit casts and parentheses."""
    while c.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR):
        kinder = list(c.get_children())
        if len(kinder) != 1:
            break
        c = kinder[0]
    return c


def Nicht_Konst_Referenz(typ):
    typ = typ.get_canonical()
    return typ.kind == T.LVALUEREFERENCE and not typ.get_pointee().is_const_qualified()


def Im_Namensraum(cursor, name):
    eltern = cursor.semantic_parent if cursor is not None else None
    while eltern is not None and eltern.kind == K.NAMESPACE and eltern.spelling.startswith("__"):
        eltern = eltern.semantic_parent
    return eltern is not None and eltern.kind == K.NAMESPACE and eltern.spelling == name


class Prüfung:
    def __init__(self, root, records):
        self.root = root
        self.typen = Typen(records.klassen, root)
        self.records = records.klassen
        self.teile = records.teile
        self.gesehen = set()  # headers already read in this process, by configuration
        self.funde = set()
        # References bound to a place in the records, by their declaration's
        # place: their address, a capture or a member bound to them keeps the
        # place.
        self.feld_referenzen = set()
        self.konfiguration = ""
        # The cursors above the one looked at.
        self.stapel = []
        # The files' names below the root, by the name clang gives.
        self.dateien = {}

    def rel(self, cursor):
        f = cursor.location.file
        if f is None:
            return None
        name = f.name
        schlüssel = name if name.startswith("/") else (os.getcwd(), name)
        if schlüssel not in self.dateien:
            self.dateien[schlüssel] = Relativ(self.root, name)
        return self.dateien[schlüssel]

    def melden(self, text, cursor, rel):
        self.funde.add("%s: %s:%d" % (text, rel, cursor.location.line))

    def einheit(self, tu):
        # A type is judged by what this unit shows of it (a template
        # instantiated here or not).
        self.typen.gemerkt.clear()
        self.typen_projekt().gemerkt.clear()
        for kind in tu.cursor.get_children():
            rel = self.rel(kind)
            if rel is None or not Programm(rel):
                continue
            schlüssel = (self.konfiguration, rel, kind.location.line, kind.location.column)
            if schlüssel in self.gesehen:
                continue
            self.gesehen.add(schlüssel)
            self.gehen(kind, [], None, False)
        for inc in tu.get_includes():
            von = Relativ(self.root, inc.source.name) if inc.source is not None else None
            kopf = Relativ(self.root, inc.include.name) if inc.include is not None else None
            # The window galleries render the windows on the tests' data,
            # through the test helpers.
            galerie = von is not None and "/gallery/" in "/" + von
            if (von is not None and kopf is not None and Programm(von)
                    and (Testdatei(kopf) or kopf.startswith("testing/") and not galerie)):
                self.funde.add("%s (%s): %s:%d" % (TEXT_TESTKOPF, kopf, von, inc.location.line))

    def gehen(self, c, lambdas, funktion, freund):
        rel = self.rel(c)
        if rel is None or not Programm(rel):
            return
        fenster = not rel.startswith("project/")
        k = c.kind

        if k in FUNKTIONEN:
            funktion = c
        if k in KLASSEN and c.is_definition():
            self.freunde(c, rel)
            if (rel, Qualifiziert(c)) in OBERFLÄCHEN:
                self.oberfläche(c, rel)
        if k == K.CXX_CONST_CAST_EXPR:
            self.melden(TEXT_CONST_CAST, c, rel)
        elif k == K.CSTYLE_CAST_EXPR:
            self.cast(c, rel)
        if k == K.FIELD_DECL and c.is_mutable_field() and Klasse_Von(c) is not None \
                and Klasse_Von(c).get_usr() in self.records:
            self.melden(TEXT_MUTABLE + " (" + c.spelling + ")", c, rel)
        if k == K.VAR_DECL:
            self.referenz(c)
            if not fenster:
                self.global_(c, rel)
        if k == K.UNEXPOSED_DECL:
            self.zerlegung(c)
        if k == K.TYPE_REF and not freund:
            self.umfeld(c, rel, fenster)
        if k == K.CALL_EXPR and c.referenced is not None and c.referenced.spelling == "data_ptr" \
                and Eigene(self.root, c.referenced) is None:
            self.melden(TEXT_QT_INNEN, c, rel)
        if fenster and not self.erlaubt_in(funktion):
            if k in (K.FIELD_DECL, K.VAR_DECL):
                self.hält(c, rel, lambdas, funktion)
            elif k in (K.CALL_EXPR, K.MEMBER_REF_EXPR, K.DECL_REF_EXPR):
                self.ruft(c, rel, lambdas, funktion)
            elif k == K.UNARY_OPERATOR:
                self.adresse(c, rel)
            elif k == K.CONSTRUCTOR:
                self.bindet(c, rel)
            elif k == K.VARIABLE_REF and lambdas:
                self.gefangen(c, c.referenced, rel)
            elif k in CASTS or k == K.UNEXPOSED_EXPR:
                self.umgewandelt(c, rel)
        elif fenster and k in (K.FIELD_DECL, K.VAR_DECL):
            self.hält(c, rel, lambdas, funktion)
        if k == K.LAMBDA_EXPR:
            lambdas = lambdas + [c]
        freund = freund or k == K.FRIEND_DECL
        self.stapel.append(c)
        for kind in c.get_children():
            self.gehen(kind, lambdas, funktion, freund)
        self.stapel.pop()

    def erlaubt_in(self, funktion):
        return funktion is not None and Erlaubt(Klasse_Von(funktion), self.root)

    # ---------------------------------------------------------------- rules

    def hält(self, c, rel, lambdas, funktion):
        """A field, a global or static, an init-capture or a local that holds
        the records writable: whatever reaches a record not const, in no
        field and no variable that outlives its call; the records as a whole
        behind a pointer or reference in no variable at all but a
        parameter."""
        eltern = c.semantic_parent
        if c.kind == K.FIELD_DECL:
            if Erlaubt(Klasse_Von(c), self.root) or self.typen.erreicht(c.type) < 2:
                return
        elif lambdas and c.lexical_parent is not None and c.lexical_parent.kind == K.LAMBDA_EXPR:
            # An init-capture: kept by the lambda.
            if not self.erlaubt_in(funktion) and self.typen.erreicht(c.type) == 2:
                self.melden(TEXT_LAMBDA, c, rel)
            return
        elif (eltern is not None and eltern.kind in FUNKTIONEN + (K.LAMBDA_EXPR,)
              and c.storage_class != ci.StorageClass.STATIC
              and c.tls_kind == ci.TLSKind.NONE):
            # A local: gone with its call, but never the whole records.
            if self.erlaubt_in(funktion) or self.typen_projekt().erreicht(c.type, tief=False) < 2:
                return
        else:
            # A global, a static member or a static local.
            klasse = Klasse_Von(c) or (Klasse_Von(funktion) if funktion is not None else None)
            if Erlaubt(klasse, self.root) or self.typen.erreicht(c.type) < 2:
                return
        self.melden(TEXT_HÄLT, c, rel)

    def typen_projekt(self):
        if not hasattr(self, "_nur_projekt"):
            self._nur_projekt = Typen({u: v for u, v in self.records.items() if v[0] == "Projekt"}, self.root)
        return self._nur_projekt

    def global_(self, c, rel):
        """A variable of project/ that outlives every call (a global, a
        static member, a static local, inline or not) and holds the records
        writable: hidden state beside the one document."""
        eltern = c.semantic_parent
        lokal = (eltern is not None and eltern.kind in FUNKTIONEN + (K.LAMBDA_EXPR,)
                 and c.storage_class != ci.StorageClass.STATIC and c.tls_kind == ci.TLSKind.NONE)
        if not lokal and self.typen.erreicht(c.type):
            self.melden(TEXT_GLOBAL + " (" + c.spelling + ")", c, rel)

    def gefangen(self, c, ziel, rel):
        """A variable captured by a lambda: the records writable, or a
        reference bound to a place in them."""
        if ziel is None:
            return
        if self.typen.erreicht(ziel.type) == 2:
            self.melden(TEXT_LAMBDA, c, rel)
        elif self.ort(ziel) in self.feld_referenzen:
            self.melden(TEXT_FELD, c, rel)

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
        if c.kind == K.CALL_EXPR:
            self.aufruf(c, ziel, rel)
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
            if not drinnen and lokal:
                self.gefangen(c, ziel, rel)

    def aufruf(self, c, ziel, rel):
        """A call that takes a place in the records, or a writable pointer
        into them, into what it makes or hands back: std::addressof or
        std::ref of a place, std::bind of one, a place's data(), a
        constructor or an assignment of a type that holds what it is given
        unseen (a span of characters, a reference_wrapper of a field, a
        std::any, a std::function), a QVariant or std::any made of one."""
        argumente = list(c.get_arguments())
        if ziel.spelling in ADRESSE_VON and Im_Namensraum(ziel, "std"):
            if argumente and self.platz(argumente[0]):
                self.melden(TEXT_FELD + " (std::" + ziel.spelling + ")", c, rel)
            return
        if ziel.spelling in BINDEN and Im_Namensraum(ziel, "std"):
            if any(self.platz(a) or self.typen.erreicht(a.type) == 2 for a in argumente):
                self.melden(TEXT_BINDEN, c, rel)
            return
        klasse = ziel.semantic_parent
        if (klasse is not None and (klasse.spelling, ziel.spelling) in VERPACKEN
                or Im_Namensraum(ziel, "std") and ("std", ziel.spelling) in VERPACKEN):
            if any(self.typen.erreicht(a.type) == 2 or self.platz(a) for a in argumente):
                self.melden(TEXT_VERSTECKT, c, rel)
            return
        if ziel.kind == K.CXX_METHOD and not argumente and ziel.spelling == "data":
            # A place's own buffer, writable: a QChar* of a text, a section
            # array's elements.
            kinder = list(c.get_children())
            objekt = list(kinder[0].get_children()) if kinder and kinder[0].kind == K.MEMBER_REF_EXPR else []
            ergebnis = c.type.get_canonical()
            if (objekt and self.platz(objekt[0]) and ergebnis.kind == T.POINTER
                    and not ergebnis.get_pointee().is_const_qualified()):
                self.melden(TEXT_FELD + " (" + ziel.spelling + "())", c, rel)
            return
        if ziel.kind == K.CONSTRUCTOR or (ziel.kind == K.CXX_METHOD and ziel.spelling in HALTEN):
            gemacht = ziel.semantic_parent
            if gemacht is None or Erlaubt(gemacht, self.root) or gemacht.get_usr() in self.records:
                return
            if self.typen.erreicht(gemacht.type) == 2:
                return  # what it holds shows: judged where it is kept
            parameter = [p.type for p in ziel.get_arguments()]
            if ziel.kind == K.CXX_METHOD and len(argumente) == len(parameter) + 1:
                argumente = argumente[1:]  # an operator's object, written as its first operand
            for i, a in enumerate(argumente):
                gebunden = i < len(parameter) and Nicht_Konst_Referenz(parameter[i])
                if (gebunden and self.platz(a) and self.kann_halten(gemacht.type)) or self.typen.erreicht(a.type) == 2:
                    self.melden(TEXT_VERSTECKT, c, rel)
                    return

    def kann_halten(self, typ, tiefe=0):
        """A type that keeps a reference to what it is made of or given, not
        a copy: a reference_wrapper, a span, a pointer, a class of the
        program with a field that is a reference or a pointer not to const,
        or a template holding one of these (an optional of a
        reference_wrapper)."""
        typ = typ.get_canonical()
        if typ.kind in (T.POINTER, T.LVALUEREFERENCE, T.RVALUEREFERENCE):
            return not typ.get_pointee().is_const_qualified()
        if typ.kind != T.RECORD or tiefe > 8:
            return False
        klasse = typ.get_declaration()
        argumente = [typ.get_template_argument_type(i) for i in range(max(0, typ.get_num_template_arguments()))]
        argumente = [a for a in argumente if a.kind != T.INVALID]
        if Vorlage(klasse) in ("std::reference_wrapper", "std::span"):
            return bool(argumente) and not argumente[0].is_const_qualified()
        if any(self.kann_halten(a, tiefe + 1) for a in argumente):
            return True
        if Eigene(self.root, klasse) is None:
            return False
        return any(self.kann_halten(f.type, tiefe + 1) for f in typ.get_fields())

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

    def umfeld(self, c, rel, fenster):
        """The tests' ways in, named anywhere in the program; the commands'
        surroundings, named by a window."""
        ziel = c.referenced
        if ziel is None:
            return
        if ziel.spelling in ZUGÄNGE and Eigene(self.root, ziel) is not None:
            if not fenster:
                self.melden(TEXT_ZUGANG, c, rel)
            else:
                self.melden(TEXT_SCHREIBT if ziel.spelling == "Dokument_Zugang" else TEXT_UMFELD, c, rel)
        elif fenster and ziel.spelling == "Projekt_Umfeld" and rel not in SITZUNG_DATEIEN:
            self.melden(TEXT_UMFELD, c, rel)

    @staticmethod
    def ort(cursor):
        o = cursor.location
        return (o.file.name if o.file is not None else "", o.line, o.column)

    def platz(self, c):
        """c (under casts and parentheses) is a place in the records that is
        not const: a record as a whole (a reference or a dereferenced pointer
        to one), a field of one, what a record's or a place's member hands
        out by reference (an accessor, an element), or a reference bound to
        such a place."""
        c = Ohne_Hülle(c)
        if c.type.get_canonical().is_const_qualified():
            return False
        if c.kind == K.MEMBER_REF_EXPR:
            feld = c.referenced
            if feld is None or feld.kind != K.FIELD_DECL:
                return False
            träger = Klasse_Von(feld)
            if träger is not None and träger.get_usr() in self.records:
                return True
            kinder = list(c.get_children())
            return bool(kinder) and self.platz(kinder[0])
        if c.kind == K.ARRAY_SUBSCRIPT_EXPR:
            kinder = list(c.get_children())
            return bool(kinder) and (self.platz(kinder[0]) or self.typen.erreicht(kinder[0].type) == 2)
        if c.kind == K.CALL_EXPR and c.referenced is not None:
            ziel = c.referenced
            kinder = list(c.get_children())
            if ziel.kind in (K.CXX_METHOD, K.CONVERSION_FUNCTION) and Nicht_Konst_Referenz(ziel.result_type):
                if kinder and kinder[0].kind == K.MEMBER_REF_EXPR:
                    objekt = list(kinder[0].get_children())
                    return bool(objekt) and (self.platz(objekt[0]) or self.typen.erreicht(objekt[0].type) == 2)
                # An operator called on its first operand (s[i], s(i)).
                return len(kinder) > 0 and c.spelling.startswith("operator") and self.platz(kinder[0])
            return False
        if c.kind == K.UNARY_OPERATOR:
            kinder = list(c.get_children())
            zeichen = [t.spelling for t in c.get_tokens()][:1]
            return zeichen == ["*"] and len(kinder) == 1 and self.typen.erreicht(kinder[0].type) == 2
        if c.kind == K.DECL_REF_EXPR and c.referenced is not None:
            ziel = c.referenced
            if self.ort(ziel) in self.feld_referenzen:
                return True
            if ziel.kind in (K.VAR_DECL, K.PARM_DECL) and Nicht_Konst_Referenz(ziel.type):
                return self.typen.erreicht(ziel.type.get_canonical().get_pointee()) == 1
        return False

    def referenz(self, c):
        """A reference variable bound to a place in the records: taking its
        address, capturing it or binding a member to it keeps the place."""
        if not Nicht_Konst_Referenz(c.type) and c.type.get_canonical().kind != T.RVALUEREFERENCE:
            return
        if c.type.get_canonical().get_pointee().is_const_qualified():
            return
        kinder = [k for k in c.get_children() if k.kind not in (K.TYPE_REF, K.NAMESPACE_REF, K.TEMPLATE_REF)]
        if kinder and self.platz(kinder[-1]):
            self.feld_referenzen.add(self.ort(c))

    def zerlegung(self, c):
        """A structured binding by reference of a place in the records: its
        names are places too."""
        kinder = list(c.get_children())
        namen = [k for k in kinder if k.kind == K.UNEXPOSED_DECL]
        werte = [k for k in kinder if k.kind != K.UNEXPOSED_DECL and k.kind.is_expression()]
        typ = c.type.get_canonical()
        if not namen or not werte or typ.kind not in (T.LVALUEREFERENCE, T.RVALUEREFERENCE):
            return
        if not typ.get_pointee().is_const_qualified() and self.platz(werte[-1]):
            for n in namen:
                self.feld_referenzen.add(self.ort(n))

    def adresse(self, c, rel):
        """&place: a writable pointer into the records, which a page has no
        business to take (an edit writes the place itself); & of a part of
        the records it was lent by reference (a helper's parameter) too."""
        kinder = list(c.get_children())
        if len(kinder) != 1:
            return
        zeichen = [t.spelling for t in c.get_tokens()][:1]
        if zeichen != ["&"]:
            return
        if self.platz(kinder[0]):
            self.melden(TEXT_FELD, c, rel)
            return
        ziel = Ohne_Hülle(kinder[0])
        if ziel.kind == K.DECL_REF_EXPR and ziel.referenced is not None and ziel.referenced.kind == K.PARM_DECL \
                and Nicht_Konst_Referenz(ziel.referenced.type) \
                and ziel.referenced.type.get_canonical().get_pointee().get_canonical().spelling in self.teile \
                and not self.weitergereicht():
            self.melden(TEXT_GELIEHEN, c, rel)

    def weitergereicht(self):
        """The expression looked at (under implicit casts) is an argument of
        a call of a function, which it hands on, as an out parameter is
        handed on; not of a constructor, whose object may keep it."""
        for oben in reversed(self.stapel):
            if oben.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR):
                continue
            return (oben.kind == K.CALL_EXPR and oben.referenced is not None
                    and oben.referenced.kind != K.CONSTRUCTOR)
        return False

    def bindet(self, c, rel):
        """A constructor that binds a reference member to a place in the
        records: each member initializer is the member's MEMBER_REF followed
        by its expression."""
        kinder = list(c.get_children())
        for feld, wert in zip(kinder, kinder[1:]):
            if feld.kind != K.MEMBER_REF or feld.referenced is None:
                continue
            if Nicht_Konst_Referenz(feld.referenced.type) and self.platz(wert):
                self.melden(TEXT_FELD, feld, rel)

    def umgewandelt(self, c, rel):
        """A writable pointer into the records turned into what does not
        show it: a void*, an integer, a pointer of another type."""
        kinder = [k for k in c.get_children() if k.kind.is_expression()]
        if len(kinder) != 1 or self.typen.erreicht(kinder[0].type) != 2:
            return
        typ = c.type.get_canonical()
        if typ.kind == T.POINTER and self.typen.erreicht(typ) < 2 or typ.kind in ADRESS_ZAHLEN:
            self.melden(TEXT_VERSTECKT, c, rel)

    def cast(self, c, rel):
        """A C-style cast that takes constness off the records (or off
        something reached through them)."""
        # An expression's type has no reference: the written type tells a
        # cast to a reference or pointer from one to a copy.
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
        if c.type.get_canonical().is_const_qualified() or not re.search(r"[*&]", geschrieben):
            return
        for kind in c.walk_preorder():
            if kind is not c and kind.kind.is_expression() and self.liest(kind.type):
                self.melden(TEXT_CAST + " (C-style cast)", c, rel)
                return

    def liest(self, typ):
        """typ is a record read as const, or a pointer or reference to one."""
        typ = typ.get_canonical()
        while typ.kind in ZEIGER + FELDER:
            typ = (typ.get_pointee() if typ.kind in ZEIGER else typ.get_array_element_type()).get_canonical()
        return (typ.kind == T.RECORD and typ.is_const_qualified()
                and typ.get_declaration().get_usr() in self.records)

    def oberfläche(self, klasse, rel):
        """The public and protected members of the document, the commands'
        surroundings and the session: none returns the records or a part of
        them writable, holds them so in a field, or hands them out through a
        parameter (a pointer to fill, a function it calls)."""
        for m in klasse.get_children():
            if m.access_specifier not in (ci.AccessSpecifier.PUBLIC, ci.AccessSpecifier.PROTECTED):
                continue
            if m.kind in (K.CXX_METHOD, K.FUNCTION_TEMPLATE, K.CONVERSION_FUNCTION):
                typen = [m.result_type] + [a.type for a in m.get_arguments()]
                stufe = 2
            elif m.kind in (K.FIELD_DECL, K.VAR_DECL):
                typen = [m.type]
                stufe = 1
            else:
                continue
            if any(self.typen.erreicht(t) >= stufe for t in typen):
                self.melden(TEXT_OBERFLÄCHE + " (" + m.spelling + ")", m, rel)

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


def Konfigurationen(argumente):
    """The two configurations a unit is read in: [(name, arguments)], the
    switches (NDEBUG, QT_NO_DEBUG) all defined in one and all undefined in
    the other, whatever the build said of them."""
    ohne = []
    i = 0
    while i < len(argumente):
        a = argumente[i]
        if a in ("-D", "-U") and i + 1 < len(argumente):
            paar, name = argumente[i:i + 2], argumente[i + 1]
        elif a.startswith(("-D", "-U")):
            paar, name = [a], a[2:]
        else:
            paar, name = [a], None
        i += len(paar)
        if name is None or name.split("=")[0] not in SCHALTER:
            ohne.extend(paar)
    return [("NDEBUG", ohne + ["-D" + s for s in SCHALTER]),
            ("ohne NDEBUG", ohne + ["-U" + s for s in SCHALTER])]


_prüfung = None
_index = None
_root = None
_namen = None


def Namen(records):
    """The names one of which a unit's program lines hold where a rule can
    apply to them: a record's (every rule that judges a type reaches one
    through it), a const_cast, a Qt value's data_ptr, the tests' ways in, the
    document, the commands' surroundings and the session (whose surfaces and
    friends are judged, and whose headers name the records)."""
    return {n.encode() for n, _ in records.klassen.values()} | {
        b"const_cast", b"data_ptr", b"Dokument_Zugang", b"Umfeld_Zugang", b"Projekt_Umfeld", b"Projekt_Dokument",
        b"Projekt_Sitzung", b"Projekt_\xc3\x84nderung"}


def _start(root, records):
    global _prüfung, _index, _root, _namen
    _prüfung = Prüfung(root, records)
    _index = ci.Index.create()
    _root = root
    _namen = Namen(records)


def Compiler(eintrag):
    teile = eintrag.get("arguments") or shlex.split(eintrag["command"])
    while teile and not teile[0].startswith("-") and not teile[0].endswith(("++", "g++", "c++", "clang++")):
        teile = teile[1:]
    return teile[0] if teile else "c++"


def Vorverarbeiten(eintrag, argumente):
    """The build's compiler's preprocessor started on the unit with
    argumente; Programmzeilen takes its output."""
    try:
        return subprocess.Popen([Compiler(eintrag), "-E"] + argumente + [eintrag["file"]], cwd=eintrag["directory"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    except OSError:
        return None


def Programmzeilen(root, eintrag, prozess):
    """What the preprocessor (Vorverarbeiten) gives of the unit: the lines
    of the program's own files (macros expanded, every branch decided), each
    with its file, and whether it includes a header of the tests or the test
    helpers; None where it failed."""
    if prozess is None:
        return None
    aus = prozess.communicate()[0]
    if prozess.returncode != 0:
        return None
    zeilen = []
    datei = None
    eigene = {}
    hilfen = False
    for zeile in aus.splitlines():
        if zeile.startswith(b"# "):
            teile = zeile.split(b'"')
            if len(teile) >= 2:
                name = teile[1]
                if name not in eigene:
                    rel = Relativ(root, os.path.join(eintrag["directory"], os.fsdecode(name)))
                    eigene[name] = rel is not None and Programm(rel)
                    hilfen = hilfen or rel is not None and (Testdatei(rel) or rel.startswith("testing/"))
                datei = name if eigene[name] else None
            continue
        if datei is not None and zeile.strip():
            zeilen.append((datei, zeile))
    return zeilen, hilfen


WORT = re.compile(rb"[A-Za-z_\x80-\xff][A-Za-z0-9_\x80-\xff]*")


def Nennt(gelesen, namen):
    """The program's lines (Programmzeilen) name one of namen."""
    return any(not namen.isdisjoint(WORT.findall(zeile)) for _, zeile in gelesen[0])


def Lesen(eintrag, name, argumente):
    """The unit read in one configuration: what it breaks, and whether it
    could be read."""
    os.chdir(eintrag["directory"])
    try:
        tu = _index.parse(eintrag["file"], args=argumente)
    except ci.TranslationUnitLoadError:
        return ["%s: %s (%s)" % (TEXT_LESEN, eintrag["file"], name)], True
    fehler = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    if fehler:
        return ["%s: %s (%s: %s)" % (TEXT_LESEN, eintrag["file"], name, fehler[0].spelling)], True
    _prüfung.funde = set()
    _prüfung.konfiguration = name
    _prüfung.einheit(tu)
    return sorted(_prüfung.funde), False


def _einheit(eintrag):
    """The unit in both configurations, as the preprocessor gives its
    program's lines in each. Where they name nothing any rule looks at (no
    record, no const_cast, ... : NAMEN) and include no header of the tests,
    nothing in them can break a rule, and clang does not read them. Where
    they are alike in both, clang would be given the same code of the
    program twice: one reading is the reading of both."""
    (name_a, a), (name_b, b) = Konfigurationen(Argumente(eintrag))
    gelesen = [Programmzeilen(_root, eintrag, Vorverarbeiten(eintrag, argumente)) for argumente in (a, b)]
    if all(g is not None and not g[1] and not Nennt(g, _namen) for g in gelesen):
        return [], False
    funde, fehler = Lesen(eintrag, name_a, a)
    if gelesen[0] is None or gelesen[0] != gelesen[1]:
        f, e = Lesen(eintrag, name_b, b)
        funde, fehler = funde + f, fehler or e
    return funde, fehler


def Einheiten(root, alle):
    """Every unit of the program in the build's database, once."""
    einheiten = {}
    for e in alle:
        datei = os.path.normpath(os.path.join(e["directory"], e["file"]))
        rel = Relativ(root, datei)
        if rel is not None and Programm(rel):
            einheiten.setdefault(datei, dict(e, file=datei))
    return list(einheiten.values())


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    root = os.path.abspath(sys.argv[1]).rstrip("/") + "/"
    datenbank = os.path.abspath(sys.argv[2])
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else len(os.sched_getaffinity(0))
    with open(datenbank, encoding="utf-8") as f:
        alle = json.load(f)
    records = Records_Lesen(root, alle)
    if not records:
        print("%s: the records (Projekt in project/Projekt.h)" % TEXT_LESEN)
        return 2
    funde = set(records.funde)
    # The largest units first, so that no worker is left with one at the end.
    einheiten = sorted(Einheiten(root, alle), key=lambda e: -os.path.getsize(e["file"]))
    unlesbar = False
    with Pool(max(1, min(jobs, len(einheiten))), initializer=_start, initargs=(root, records)) as pool:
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
