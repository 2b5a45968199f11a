#!/usr/bin/python3
"""The one writer as the compiler reads the program (tools/check-bearbeiten.sh
runs it; the rules it holds are said there).

  usage: check-bearbeiten-ast.py SOURCE_DIR COMPILE_COMMANDS [JOBS]

Reads every translation unit of the program in COMPILE_COMMANDS (a build's
compile_commands.json) with clang (libclang, Debian's python3-clang-16) and
names each place that breaks a rule, one "TEXT: FILE:LINE" a line; exits 1
when there was one, 2 when a unit could not be read. The records are found
first, from Projekt's definition: the types of project/ that Projekt holds,
directly or through others, not as const. Only units that can name them are
read: in a Ninja build the others are passed over by what the compiler wrote
of their includes (ninja -t deps) and by their text.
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

# Windows and page models: the program outside the records' own room
# (project/: the document, its edits and the commands). calc/ is looked at
# like any page but for the classes that hold the records for the length of
# a run, each named by the file that declares it and its name: the session,
# which runs the commands and the recalculation, the engine's state between
# runs and the engine's run over a section or a manhole. Their fields, and
# the variables and lambdas of their member functions, may hold the records.
ERLAUBT_HALTEN = {
    ("calc/Projekt_Sitzung.h", "Projekt_Sitzung"),
    ("calc/Berechnung_Stand.h", "Berechnung_Stand"),
    ("calc/Haltung_Stufen.h", "Haltung_Lauf"),
    ("calc/Schacht_Stufen.h", "Schacht_Ort"),
}
# Friends that each guarded class may have, and no others.
FREUNDE = {
    "Projekt_Dokument": {"Dokument_Zugang", "Projekt_Umfeld"},
    "Dokument_Schlüssel": {"Projekt_Dokument", "Dokument_Zugang"},
    "Projekt_Umfeld": {"Projekt_Sitzung", "Umfeld_Zugang"},
}
# The document, whose public surface hands the records out only to read.
DOKUMENT = ("project/Projekt_Dokument.h", "Projekt_Dokument")
# The tests' ways in and the commands' surroundings: only the session names
# Projekt_Umfeld outside project/.
SITZUNG_DATEIEN = ("calc/Projekt_Sitzung.h", "calc/Projekt_Sitzung.cpp")
# The functions of the standard library that hand out a field's address or a
# reference to it to keep.
ADRESSE_VON = {"addressof", "ref", "__addressof"}

TEXT_SCHREIBT = ("A window or page model changes the records itself (Bearbeiten(), Ausführen) "
                 "instead of a typed edit through the document")
TEXT_UMFELD = ("A window or page model builds the project commands' surroundings (Projekt_Umfeld, "
               "Umfeld_Zugang), which only the session makes")
TEXT_HÄLT = "A window or page model keeps the records writable beyond a call"
TEXT_LAMBDA = "A window or page model keeps a lambda that captures the records writable"
TEXT_FELD = "A window or page model keeps a writable pointer or reference into a record's field"
TEXT_CAST = "Constness cast off the records"
TEXT_PRIVAT = "A window or page model names what the document keeps private"
TEXT_FREUND = "A friend beyond the one writer's list"
TEXT_OBERFLÄCHE = "The document hands out the records writable"
TEXT_MUTABLE = "A record has a mutable member, writable through the records the document hands out to read"
TEXT_GLOBAL = "A file of project/ declares a writable global or static of the records"
TEXT_TESTKOPF = "The program includes a header of the tests"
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


# ---------------------------------------------------------------- records

def Records(root, einträge):
    """The records: Projekt (project/Projekt.h) and every class of project/
    that it holds, directly or through others (in a field, an array, a
    template's argument, behind a pointer), not as const. Read from a unit
    of project/ that includes nothing but the header. {USR: (name, file)}."""
    eigene = [e for e in einträge if Relativ(root, os.path.join(e["directory"], e["file"])) is not None]
    eintrag = next((e for e in eigene if Relativ(root, os.path.join(e["directory"], e["file"])).startswith("project/")),
                   eigene[0] if eigene else None)
    if eintrag is None:
        return None
    os.chdir(eintrag["directory"])
    quelle = os.path.join(root, "project", "records_lesen.cpp")
    try:
        tu = ci.Index.create().parse(
            quelle, args=Argumente(eintrag), unsaved_files=[(quelle, '#include "project/Projekt.h"\n')],
            options=ci.TranslationUnit.PARSE_SKIP_FUNCTION_BODIES)
    except ci.TranslationUnitLoadError:
        return None
    projekt = next((c for c in tu.cursor.get_children()
                    if c.kind == K.STRUCT_DECL and c.spelling == "Projekt" and c.is_definition()), None)
    if projekt is None:
        return None
    records = {}

    def erreichte(typ, konst, aus):
        typ = typ.get_canonical()
        if typ.kind in ZEIGER:
            ziel = typ.get_pointee()
            erreichte(ziel, ziel.is_const_qualified(), aus)
        elif typ.kind in FELDER:
            element = typ.get_array_element_type() if typ.kind != T.VECTOR else typ.element_type
            erreichte(element, konst or element.is_const_qualified(), aus)
        elif typ.kind == T.RECORD:
            if not konst:
                aus.append(typ.get_declaration())
            for i in range(max(0, typ.get_num_template_arguments())):
                arg = typ.get_template_argument_type(i)
                if arg.kind != T.INVALID:
                    erreichte(arg, arg.is_const_qualified(), aus)

    def sammeln(klasse):
        usr = klasse.get_usr()
        rel = Relativ(root, klasse.location.file.name) if klasse.location.file else None
        if usr in records or rel is None or not rel.startswith("project/"):
            return
        records[usr] = (klasse.spelling, rel)
        for kind in (klasse.get_definition() or klasse).get_children():
            if kind.kind in (K.FIELD_DECL, K.CXX_BASE_SPECIFIER):
                aus = []
                erreichte(kind.type, kind.type.get_canonical().is_const_qualified(), aus)
                for k in aus:
                    sammeln(k)

    sammeln(projekt)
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
       own; a public field or base of the program's own class);
    1: it is a record, or a part of one, as a value: a copy, harmless as
       such, but a pointer to it reaches the records;
    0: neither."""

    def __init__(self, records, root):
        self.records = records
        self.root = root
        self.gemerkt = {}

    def erreicht(self, typ, tief=True):
        """tief: also through the public fields and bases of the program's
        own classes (a helper that holds a pointer)."""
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
        # A class of the program: what its public fields and bases reach (the
        # private ones only its own members hand out, and the copies of
        # records it holds are its own).
        definition = klasse.get_definition()
        if definition is None:
            return 0
        for kind in definition.get_children():
            if kind.kind not in (K.CXX_BASE_SPECIFIER, K.FIELD_DECL):
                continue
            if kind.access_specifier not in (ci.AccessSpecifier.PUBLIC, ci.AccessSpecifier.INVALID):
                continue
            if self.erreicht(kind.type, tief) == 2:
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


class Prüfung:
    def __init__(self, root, records):
        self.root = root
        self.typen = Typen(records, root)
        self.records = records
        self.gesehen = set()  # headers already read in this process
        self.funde = set()
        # References bound to a record's field, by their declaration's place.
        self.feld_referenzen = set()

    def rel(self, cursor):
        f = cursor.location.file
        return Relativ(self.root, f.name) if f is not None else None

    def melden(self, text, cursor, rel):
        self.funde.add("%s: %s:%d" % (text, rel, cursor.location.line))

    def einheit(self, tu, merken=True):
        """merken: the unit is read whole, so that a header read in it need
        not be read again in this process."""
        # A type is judged by what this unit shows of it (a template
        # instantiated here or not).
        self.typen.gemerkt.clear()
        self.typen_projekt().gemerkt.clear()
        for kind in tu.cursor.get_children():
            rel = self.rel(kind)
            if rel is None or not Programm(rel):
                continue
            schlüssel = (rel, kind.location.line, kind.location.column)
            if schlüssel in self.gesehen:
                continue
            if merken:
                self.gesehen.add(schlüssel)
            self.gehen(kind, [], None)
        for inc in tu.get_includes():
            von = Relativ(self.root, inc.source.name) if inc.source is not None else None
            kopf = Relativ(self.root, inc.include.name) if inc.include is not None else None
            if von is not None and kopf is not None and Programm(von) and Testdatei(kopf):
                self.funde.add("%s (%s): %s:%d" % (TEXT_TESTKOPF, kopf, von, inc.location.line))

    def gehen(self, c, lambdas, funktion):
        rel = self.rel(c)
        if rel is None or not Programm(rel):
            return
        fenster = not rel.startswith("project/")
        k = c.kind

        if k in FUNKTIONEN:
            funktion = c
        if k in KLASSEN and c.is_definition():
            self.freunde(c, rel)
            if (rel, Qualifiziert(c)) == DOKUMENT:
                self.oberfläche(c, rel)
        if k == K.CXX_CONST_CAST_EXPR or k == K.CSTYLE_CAST_EXPR:
            self.cast(c, rel)
        if k == K.FIELD_DECL and c.is_mutable_field() and Klasse_Von(c) is not None \
                and Klasse_Von(c).get_usr() in self.records:
            self.melden(TEXT_MUTABLE + " (" + c.spelling + ")", c, rel)
        if k == K.VAR_DECL:
            self.referenz(c)
            if not fenster:
                self.global_(c, rel)
        if fenster:
            if k in (K.FIELD_DECL, K.VAR_DECL):
                self.hält(c, rel, lambdas, funktion)
            elif k in (K.CALL_EXPR, K.MEMBER_REF_EXPR, K.DECL_REF_EXPR):
                self.ruft(c, rel, lambdas, funktion)
            elif k == K.TYPE_REF:
                self.umfeld(c, rel)
            elif k == K.UNARY_OPERATOR:
                self.adresse(c, rel)
            elif k == K.CONSTRUCTOR:
                self.bindet(c, rel)
            elif k == K.VARIABLE_REF and lambdas and not self.erlaubt_in(funktion):
                self.gefangen(c, c.referenced, rel)
        if k == K.LAMBDA_EXPR:
            lambdas = lambdas + [c]
        for kind in c.get_children():
            self.gehen(kind, lambdas, funktion)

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
        reference bound to a record's field."""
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
        if (c.kind == K.CALL_EXPR and ziel.spelling in ADRESSE_VON and eltern is not None
                and eltern.kind == K.NAMESPACE and eltern.spelling == "std"):
            argumente = list(c.get_arguments())
            if argumente and self.platz(argumente[0]):
                self.melden(TEXT_FELD + " (std::" + ziel.spelling + ")", c, rel)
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
            if not drinnen and lokal and not self.erlaubt_in(funktion):
                self.gefangen(c, ziel, rel)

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

    @staticmethod
    def ort(cursor):
        o = cursor.location
        return (o.file.name if o.file is not None else "", o.line, o.column)

    def platz(self, c):
        """c (under casts and parentheses) is a place in the records that is
        not const: a record's field, an element of one, or a reference bound
        to such a place."""
        c = Ohne_Hülle(c)
        if c.kind == K.MEMBER_REF_EXPR:
            feld = c.referenced
            if feld is None or feld.kind != K.FIELD_DECL:
                return False
            träger = Klasse_Von(feld)
            return (träger is not None and träger.get_usr() in self.records
                    and not c.type.get_canonical().is_const_qualified())
        if c.kind == K.ARRAY_SUBSCRIPT_EXPR or (c.kind == K.CALL_EXPR and c.spelling in ("operator[]", "operator()")):
            kinder = list(c.get_children())
            return (bool(kinder) and not c.type.get_canonical().is_const_qualified()
                    and self.platz(kinder[0]))
        if c.kind == K.DECL_REF_EXPR and c.referenced is not None:
            return self.ort(c.referenced) in self.feld_referenzen
        return False

    def referenz(self, c):
        """A reference variable bound to a place in the records: taking its
        address, capturing it or binding a member to it keeps the field."""
        typ = c.type.get_canonical()
        if typ.kind not in (T.LVALUEREFERENCE, T.RVALUEREFERENCE) or typ.get_pointee().is_const_qualified():
            return
        kinder = [k for k in c.get_children() if k.kind not in (K.TYPE_REF, K.NAMESPACE_REF, K.TEMPLATE_REF)]
        if kinder and self.platz(kinder[-1]):
            self.feld_referenzen.add(self.ort(c))

    def adresse(self, c, rel):
        """&record.field (or & of a reference bound to one): a writable
        pointer into the records, which a page has no business to take (an
        edit writes the field itself)."""
        kinder = list(c.get_children())
        if len(kinder) != 1:
            return
        zeichen = [t.spelling for t in c.get_tokens()][:1]
        if zeichen != ["&"]:
            return
        if self.platz(kinder[0]):
            self.melden(TEXT_FELD, c, rel)

    def bindet(self, c, rel):
        """A constructor that binds a reference member to a record's field:
        each member initializer is the member's MEMBER_REF followed by its
        expression."""
        kinder = list(c.get_children())
        for feld, wert in zip(kinder, kinder[1:]):
            if feld.kind != K.MEMBER_REF or feld.referenced is None:
                continue
            typ = feld.referenced.type.get_canonical()
            if (typ.kind in (T.LVALUEREFERENCE, T.RVALUEREFERENCE)
                    and not typ.get_pointee().is_const_qualified() and self.platz(wert)):
                self.melden(TEXT_FELD, feld, rel)

    def cast(self, c, rel):
        """A cast that takes constness off the records (or off something
        reached through them): a const_cast to a type that is or reaches a
        record not const, or of an expression that reads the records; a
        C-style cast likewise."""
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
            if c.type.get_canonical().is_const_qualified() or not re.search(r"[*&]", geschrieben):
                return
        elif self.typen.erreicht(c.type) == 2:
            self.melden(TEXT_CAST + " (const_cast)", c, rel)
            return
        for kind in c.walk_preorder():
            if kind is not c and kind.kind.is_expression() and self.liest(kind.type):
                self.melden(TEXT_CAST + (" (const_cast)" if c.kind == K.CXX_CONST_CAST_EXPR else " (C-style cast)"),
                            c, rel)
                return

    def liest(self, typ):
        """typ is a record read as const, or a pointer or reference to one."""
        typ = typ.get_canonical()
        while typ.kind in ZEIGER + FELDER:
            typ = (typ.get_pointee() if typ.kind in ZEIGER else typ.get_array_element_type()).get_canonical()
        return (typ.kind == T.RECORD and typ.is_const_qualified()
                and typ.get_declaration().get_usr() in self.records)

    def oberfläche(self, klasse, rel):
        """The document's public and protected members: none returns the
        records or a part of them writable, or hands them out through a
        parameter (a pointer to fill, a function called with them)."""
        for m in klasse.get_children():
            if m.access_specifier not in (ci.AccessSpecifier.PUBLIC, ci.AccessSpecifier.PROTECTED):
                continue
            if m.kind in (K.CXX_METHOD, K.FUNCTION_TEMPLATE, K.CONVERSION_FUNCTION):
                typen = [m.result_type] + [a.type for a in m.get_arguments()]
            elif m.kind in (K.FIELD_DECL, K.VAR_DECL):
                typen = [m.type]
            else:
                continue
            if any(self.typen.erreicht(t) >= (2 if m.kind not in (K.FIELD_DECL, K.VAR_DECL) else 1) for t in typen):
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


_prüfung = None
_index = None


def _start(root, records):
    global _prüfung, _index
    _prüfung = Prüfung(root, records)
    _index = ci.Index.create()


def _einheit(eintrag):
    os.chdir(eintrag["directory"])
    nur_deklariert = eintrag.get("nur_deklariert", False)
    try:
        tu = _index.parse(eintrag["file"], args=Argumente(eintrag),
                          options=ci.TranslationUnit.PARSE_SKIP_FUNCTION_BODIES if nur_deklariert else 0)
    except ci.TranslationUnitLoadError:
        return ["%s: %s" % (TEXT_LESEN, eintrag["file"])], True
    fehler = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    if fehler:
        return ["%s: %s (%s)" % (TEXT_LESEN, eintrag["file"], fehler[0].spelling)], True
    _prüfung.funde = set()
    _prüfung.einheit(tu, merken=not nur_deklariert)
    return sorted(_prüfung.funde), False


def Einheiten(root, datenbank, alle, records):
    """The units of the program that can reach the records, and what the
    build's dependencies tell of every unit of the program: the headers of
    the tests it includes ("TEXT: FILE" lines)."""
    einheiten = {}
    for e in alle:
        datei = os.path.normpath(os.path.join(e["directory"], e["file"]))
        rel = Relativ(root, datei)
        if rel is not None and Programm(rel):
            einheiten.setdefault(datei, dict(e, file=datei))
    funde = []
    # Units that can name no record cannot reach one: those whose files,
    # as the build's dependencies name them, neither include a header that
    # defines one nor declare one themselves ("struct Projekt;") are passed
    # over (units it has not built yet are read all the same). Where a unit
    # only declares one, nothing in it can reach into a record: what it
    # keeps is read, the bodies of its functions are not.
    köpfe = {datei for _, datei in records.values()}
    namen = re.compile(r"\b(struct|class)\s+(" + "|".join(sorted({n for n, _ in records.values()}, key=len, reverse=True))
                       + r")\s*;")
    nennt = {}

    def nennt_records(voll):
        if voll not in nennt:
            try:
                with open(voll, encoding="utf-8", errors="replace") as f:
                    nennt[voll] = namen.search(f.read()) is not None
            except OSError:
                nennt[voll] = True
        return nennt[voll]

    build = os.path.dirname(datenbank)
    if os.path.exists(os.path.join(build, ".ninja_deps")):
        try:
            deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                                  check=True).stdout
        except (OSError, subprocess.CalledProcessError):
            deps = ""
        ohne, deklariert = set(), set()
        einheit, definiert, erreicht, tests = None, False, False, []
        for zeile in deps.splitlines() + [""]:
            pfad = zeile.strip()
            if not zeile.startswith(" ") or not pfad:
                if einheit is not None and einheit in einheiten:
                    if not erreicht:
                        ohne.add(einheit)
                    elif not definiert:
                        deklariert.add(einheit)
                    for kopf in tests:
                        funde.append("%s (%s): %s" % (TEXT_TESTKOPF, kopf, Relativ(root, einheit)))
                einheit, definiert, erreicht, tests = None, False, False, []
                continue
            voll = os.path.normpath(os.path.join(build, pfad))
            rel = Relativ(root, voll)
            if einheit is None:
                einheit = voll
            if rel is None or rel.startswith("build"):
                continue
            if Testdatei(rel):
                tests.append(rel)
            definiert = definiert or rel in köpfe
            erreicht = erreicht or definiert or nennt_records(voll)
        einheiten = {d: dict(e, nur_deklariert=d in deklariert) for d, e in einheiten.items() if d not in ohne}
    return list(einheiten.values()), funde



def main():
    if len(sys.argv) < 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    root = os.path.abspath(sys.argv[1]).rstrip("/") + "/"
    datenbank = os.path.abspath(sys.argv[2])
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else len(os.sched_getaffinity(0))
    with open(datenbank, encoding="utf-8") as f:
        alle = json.load(f)
    records = Records(root, alle)
    if not records:
        print("%s: the records (Projekt in project/Projekt.h)" % TEXT_LESEN)
        return 2
    einheiten, funde = Einheiten(root, datenbank, alle, records)
    funde = set(funde)
    # The largest units first, so that no worker is left with one at the end.
    einheiten.sort(key=lambda e: -os.path.getsize(e["file"]))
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
