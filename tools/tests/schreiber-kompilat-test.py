#!/usr/bin/env python3
"""The records are writable only where the compiler lets them be: the document
(its private records, tests through testing/Dokument_Zugang.h) and the edit
it runs, for the length of its Ausführen. Each line that would open them is
planted into a copy of the real header, or written into a unit, and
compiled as the build compiles the session (BUILD_DIR's
compile_commands.json); the same line that only reads compiles, so the
test sees the difference:
 - a setter or an accessor added to the document, the session or the
   commands' surroundings, or a friend added to the document or the
   session that writes through what they hold;
 - an edit a page named and reads after it ran (a section it found), or
   whose result is a pointer into the records;
 - a record that holds a pointer (a back pointer to its line), a protocol
   that holds its text through a pointer again or writes it from a const
   method (project/Projekt.cpp states that the records hold values only);
 - a member added to a record that the sanitizer build's sum of the
   records (project/Projekt_Summe.cpp) does not name;
 - the busy guard set by anyone but the session;
 - an edit made of a template that runs any write handed to it (a
   lambda, a function), over types or values, or named over such a
   template as its base, where an edit is a class of its own with its name
   (and the forms the compiler does not refuse compile: BLINDE_FLECKEN);
 - the tests' key (testing/Dokument_Zugang.h) defined by a unit of the
   program, or its header included there, also through a macro: only
   the units configuring makes the tests' name it (test: below).

usage: schreiber-kompilat-test.py SOURCE_DIR BUILD_DIR
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import faelle  # noqa: E402

# case: header | s/^LINE$/NEW/ planted into its copy (both empty: none) |
#       the unit's text after the session's header, or @FILE: the
#       program's unit FILE; test: before it compiles it as the tests'
#       units are | expected: 0 compiles, 1 refused
FÄLLE = r"""
calc/Projekt_Sitzung.h|s/^    const Projekt& Daten() const { return dokument_.Daten(); }$/&\n    const Projekt\& Lesen() { return umfeld_.projekt; }/|int Lesen(Projekt_Sitzung& s) { return s.Lesen().Current_Strang; }|0
calc/Projekt_Sitzung.h|s/^    const Projekt& Daten() const { return dokument_.Daten(); }$/&\n    Projekt\& Schreibbar() { return umfeld_.projekt; }/|void Schreiben(Projekt_Sitzung& s) { s.Schreibbar().Current_Strang = 1; }|1
calc/Projekt_Sitzung.h|s/^    friend class Sitzung_Beschäftigt;$/&\n    friend struct Hintertür;/|struct Hintertür {\n    static int Lesen(Projekt_Sitzung& s) { return s.umfeld_.projekt.Current_Strang; }\n};|0
calc/Projekt_Sitzung.h|s/^    friend class Sitzung_Beschäftigt;$/&\n    friend struct Hintertür;/|struct Hintertür {\n    static void Schreiben(Projekt_Sitzung& s) { s.umfeld_.projekt.Current_Strang = 1; }\n};|1
calc/Projekt_Sitzung.h|s/^    friend class Sitzung_Beschäftigt;$/&\n    friend struct Hintertür;/|struct Hintertür {\n    static Projekt& Schreibbar(Projekt_Sitzung& s) { return s.dokument_.projekt_; }\n};|1
project/Projekt_Umfeld.h|s/^    const Projekt& projekt = dokument.Daten();$/&\n    Projekt\& Schreibbar() { return dokument.projekt_; }/|void Schreiben(Projekt_Umfeld& u) { u.Schreibbar().Current_Strang = 1; }|1
project/Projekt_Dokument.h|s/^    void set_Tab_Index(int32_t seite);$/&\n    int32_t Current_Strang() const { return projekt_.Lesen().Current_Strang; }/|int Lesen(const Projekt_Dokument& d) { return d.Current_Strang(); }|0
project/Projekt_Dokument.h|s/^    void set_Tab_Index(int32_t seite);$/&\n    void set_Current_Strang(int32_t n) { projekt_.Current_Strang = n; }/|void Setzen(Projekt_Dokument& d) { d.set_Current_Strang(2); }|1
project/Projekt_Dokument.h|s/^    void set_Tab_Index(int32_t seite);$/&\n    Projekt\& Daten_Schreibbar() { return projekt_; }/|void Setzen(Projekt_Dokument& d) { d.Daten_Schreibbar().Current_Strang = 2; }|1
project/Projekt_Dokument.h|s/^    void set_Tab_Index(int32_t seite);$/&\n    friend struct Hintertür;/|struct Hintertür {\n    static int Lesen(Projekt_Dokument& d) { return d.projekt_.Lesen().Current_Strang; }\n};|0
project/Projekt_Dokument.h|s/^    void set_Tab_Index(int32_t seite);$/&\n    friend struct Hintertür;/|struct Hintertür {\n    static void Schreiben(Projekt_Dokument& d) { d.projekt_.projekt_.Current_Strang = 1; }\n};|1
project/Projekt_Dokument.h|s/^    void set_Tab_Index(int32_t seite);$/&\n    friend struct Hintertür;/|struct Hintertür {\n    static void Schreiben(Projekt_Dokument& d) { Dokument_Zugang_Nachbau(d); }\n    static void Dokument_Zugang_Nachbau(Projekt_Dokument& d) { d.projekt_ = {}; }\n};|1
||class Finden final : public Projekt_Änderung {\npublic:\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { h_ = &p.Haltung(1, 1); }\n    float Ergebnis() const { return h_->Länge; }\nprivate:\n    Haltung_Daten* h_ = nullptr;\n};\nfloat Seite(Projekt_Dokument& d) { return d.Ändern(Finden()); }|0
||class Finden final : public Projekt_Änderung {\npublic:\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { h_ = &p.Haltung(1, 1); }\n    Haltung_Daten* Gefunden() const { return h_; }\nprivate:\n    Haltung_Daten* h_ = nullptr;\n};\nvoid Seite(Projekt_Dokument& d) { Finden f; d.Ändern(f); f.Gefunden()->Länge = 1; }|1
||class Finden final : public Projekt_Änderung {\npublic:\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { h_ = &p.Haltung(1, 1); }\n    Haltung_Daten* Gefunden() const { return h_; }\nprivate:\n    Haltung_Daten* h_ = nullptr;\n};\nvoid Seite(Projekt_Dokument& d) { Finden f; d.Ändern(std::move(f)); f.Gefunden()->Länge = 1; }|1
||class Finden final : public Projekt_Änderung {\npublic:\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { h_ = &p.Haltung(1, 1); }\n    Haltung_Daten* Ergebnis() const { return h_; }\nprivate:\n    Haltung_Daten* h_ = nullptr;\n};\nvoid Seite(Projekt_Dokument& d) { d.Ändern(Finden())->Länge = 1; }|1
project/Daten.h|s/^    Protokoll_Puffer Berechnungsprotokoll;$/&\n    int32_t Strang_Nummer = 0;/|@project/Projekt.cpp|0
project/Daten.h|s/^    Protokoll_Puffer Berechnungsprotokoll;$/&\n    struct Strang_Daten* Strang = nullptr;/|@project/Projekt.cpp|1
project/Daten.h|s/^    int16_t Blattnummer = 0;$/&\n    float Länge_Halbe() const { return Länge \/ 2; }/|@project/Projekt_Summe.cpp|0
project/Daten.h|s/^    int16_t Blattnummer = 0;$/&\n    float Länge_Halbe = 0;/|@project/Projekt_Summe.cpp|1
common/Protokoll_Puffer.h|s/^        bool an = true;$/&\n        bool gesehen = false;/|@project/Projekt_Summe.cpp|1
common/Protokoll_Puffer.h|s/^    bool Schreibt() const { return w_.an; }$/&\n    bool Leer() const { return w_.bytes.empty(); }/|int Leer(const Projekt& p) { return p.Haltung(1, 1).Berechnungsprotokoll.Leer(); }|0
common/Protokoll_Puffer.h|s/^    bool Schreibt() const { return w_.an; }$/&\n    void Still_Leeren() const { w_.bytes.clear(); }/|void Leeren(const Projekt& p) { p.Haltung(1, 1).Berechnungsprotokoll.Still_Leeren(); }|1
common/Protokoll_Puffer.h|s/^    Werte w_;$/&\n    void* daten = nullptr;/|@project/Projekt.cpp|1
||test:#include "testing/Dokument_Zugang.h"\nvoid Setzen(Projekt_Dokument& d) { Dokument_Zugang::Wache_Setzen(d, nullptr); }|0
||void Setzen(Projekt_Dokument& d) { d.Wache_Setzen(nullptr, {}); }|1
||class Strang_Wahl final : public Projekt_Änderung {\npublic:\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { p.Current_Strang = 1; }\n};\nvoid Seite(Projekt_Dokument& d) { d.Ändern(Strang_Wahl()); }|0
||template <class F>\nclass Jede_Änderung final : public Projekt_Änderung {\npublic:\n    explicit Jede_Änderung(F& f) : f_(f) {}\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { f_(p); }\nprivate:\n    F& f_;\n};\nvoid Seite(Projekt_Dokument& d) {\n    auto f = [](Projekt& p) { p.Current_Strang = 1; };\n    d.Ändern(Jede_Änderung<decltype(f)>(f));\n}|1
||void Setzen(Projekt& p) { p.Current_Strang = 1; }\ntemplate <auto F>\nclass Jede_Änderung final : public Projekt_Änderung {\npublic:\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { F(p); }\n};\nvoid Seite(Projekt_Dokument& d) { d.Ändern(Jede_Änderung<&Setzen>()); }|1
||template <class F>\nclass Jede : public Projekt_Änderung {\npublic:\n    explicit Jede(F f) : f_(f) {}\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { f_(p); }\nprivate:\n    F f_;\n};\nvoid Setzen(Projekt& p) { p.Current_Strang = 1; }\nclass Benannt final : public Jede<void (*)(Projekt&)> {\npublic:\n    Benannt() : Jede(&Setzen) {}\n};\nvoid Seite(Projekt_Dokument& d) { d.Ändern(Benannt()); }|1
||class Strang_Setzen : public Projekt_Änderung {\npublic:\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { p.Current_Strang = 1; }\n};\nclass Strang_Eins final : public Strang_Setzen {};\nvoid Seite(Projekt_Dokument& d) { d.Ändern(Strang_Eins()); }|0
||int Lesen(const Projekt_Dokument& d) { return d.Daten().Current_Strang; }|0
||struct Dokument_Zugang {\n    static int Lesen(Projekt_Dokument& d) { return d.projekt_.Lesen().Current_Strang; }\n};|1
||struct Dokument_Zugang {\n    static void Schreiben(Projekt_Dokument& d) { d.projekt_.projekt_.Current_Strang = 1; }\n};|1
||test:#include "testing/Dokument_Zugang.h"\nvoid Schreiben(Projekt_Dokument& d) { Bearbeiten(d)->Current_Strang = 1; }|0
||#include "testing/Dokument_Zugang.h"\nvoid Schreiben(Projekt_Dokument& d) { Bearbeiten(d)->Current_Strang = 1; }|1
||#define ZUGANG "testing/Dokument_Zugang.h"\n#include ZUGANG\nvoid Schreiben(Projekt_Dokument& d) { Bearbeiten(d)->Current_Strang = 1; }|1
"""
# Edits that run any write handed to them in ways the compiler does not
# refuse: they compile, and project/Projekt_Dokument.h names each beside
# the check that refuses the plain forms. One that stops compiling has made
# that list claim too little.
BLINDE_FLECKEN = r"""
||template <class T>\nstruct Schreiber {\n    static void Schreiben(T& p) { p.Current_Strang = 1; }\n};\ntemplate <template <class> class S>\nclass Jede final : public Projekt_Änderung {\npublic:\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { S<Projekt>::Schreiben(p); }\n};\nvoid Seite(Projekt_Dokument& d) { d.Ändern(Jede<Schreiber>()); }|0
||template <class F, int N>\nclass Jede final : public Projekt_Änderung {\npublic:\n    explicit Jede(F f) : f_(f) {}\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { f_(p); }\nprivate:\n    F f_;\n};\nvoid Setzen(Projekt& p) { p.Current_Strang = 1; }\nvoid Seite(Projekt_Dokument& d) { d.Ändern(Jede<void (*)(Projekt&), 1>(&Setzen)); }|0
||template <class F>\nclass Jede : public Projekt_Änderung {\npublic:\n    explicit Jede(F f) : f_(f) {}\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { f_(p); }\nprivate:\n    F f_;\n};\ntemplate <class T>\nstruct Marke {};\nvoid Setzen(Projekt& p) { p.Current_Strang = 1; }\nclass Zwei final : public Jede<void (*)(Projekt&)>, public Marke<int> {\npublic:\n    Zwei() : Jede(&Setzen) {}\n};\nvoid Seite(Projekt_Dokument& d) { d.Ändern(Zwei()); }|0
||template <class F>\nstruct Hülle {\n    class Jede final : public Projekt_Änderung {\n    public:\n        explicit Jede(F f) : f_(f) {}\n        void Ausführen(Projekt& p, Dokument_Schlüssel) override { f_(p); }\n    private:\n        F f_;\n    };\n};\nvoid Seite(Projekt_Dokument& d) {\n    auto f = [](Projekt& p) { p.Current_Strang = 1; };\n    d.Ändern(Hülle<decltype(f)>::Jede(f));\n}|0
||template <class F>\nvoid Mit(Projekt_Dokument& d, F f) {\n    class Jede final : public Projekt_Änderung {\n    public:\n        explicit Jede(F& f) : f_(f) {}\n        void Ausführen(Projekt& p, Dokument_Schlüssel) override { f_(p); }\n    private:\n        F& f_;\n    };\n    d.Ändern(Jede(f));\n}\nvoid Seite(Projekt_Dokument& d) { Mit(d, [](Projekt& p) { p.Current_Strang = 1; }); }|0
||class Jede final : public Projekt_Änderung {\npublic:\n    explicit Jede(void (*f)(Projekt&)) : f_(f) {}\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { f_(p); }\nprivate:\n    void (*f_)(Projekt&);\n};\nvoid Setzen(Projekt& p) { p.Current_Strang = 1; }\nvoid Seite(Projekt_Dokument& d) { d.Ändern(Jede(&Setzen)); }|0
||struct Schreiber {\n    virtual ~Schreiber() = default;\n    virtual void Schreiben(Projekt& p) = 0;\n};\nclass Jede final : public Projekt_Änderung {\npublic:\n    explicit Jede(Schreiber& s) : s_(s) {}\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { s_.Schreiben(p); }\nprivate:\n    Schreiber& s_;\n};\nstruct Strang_Eins : Schreiber {\n    void Schreiben(Projekt& p) override { p.Current_Strang = 1; }\n};\nvoid Seite(Projekt_Dokument& d) {\n    Strang_Eins s;\n    d.Ändern(Jede(s));\n}|0
||#include <any>\nclass Jede final : public Projekt_Änderung {\npublic:\n    explicit Jede(std::any f) : f_(std::move(f)) {}\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { std::any_cast<void (*)(Projekt&)>(f_)(p); }\nprivate:\n    std::any f_;\n};\nvoid Setzen(Projekt& p) { p.Current_Strang = 1; }\nvoid Seite(Projekt_Dokument& d) { d.Ändern(Jede(std::any(&Setzen))); }|0
||inline auto schreiben = [](Projekt& p) { p.Current_Strang = 1; };\nclass Jede final : public Projekt_Änderung, private decltype(schreiben) {\npublic:\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { (*this)(p); }\n};\nvoid Seite(Projekt_Dokument& d) { d.Ändern(Jede()); }|0
"""


def fall(src, befehl, ordner, kopf, pflanze, einheit, erwartet):
    """One case in its folder: the planted copy in baum/, the compiler's words
    in its answer when it fails."""
    baum = os.path.join(ordner, "baum")
    os.makedirs(baum)
    if kopf:
        vorher = faelle.lesen(os.path.join(src, kopf))
        neu = faelle.ersetzen(vorher, pflanze)
        if neu is None or neu == vorher:
            return "FAIL: %s: '%s' planted nothing" % (kopf, pflanze)
        faelle.schreiben(os.path.join(baum, kopf), neu)
    als_test = []
    if einheit.startswith("test:"):
        einheit = einheit[len("test:"):]
        als_test = ["-DKORVAT_TESTZUGANG"]
    unit = os.path.join(baum, "einheit.cpp")
    if einheit.startswith("@"):
        shutil.copy(os.path.join(src, einheit[1:]), unit)
    else:
        faelle.schreiben(unit, '#include "calc/Projekt_Sitzung.h"\n' + faelle.ausgeschrieben(einheit) + "\n")
    # The planted copy comes first for quoted includes.
    rc, aus = faelle.begrenzt(120, befehl + als_test + ["-iquote", baum, "-fsyntax-only", unit])
    wie = "with '%s' and '%s'" % (pflanze, einheit)
    if rc is None:
        return "FAIL: %s %s: the compiler hung\n%s" % (kopf, wie, aus)
    if str(int(rc != 0)) != erwartet:
        return "FAIL: %s %s: %s\n%s" % (kopf, wie, "refused" if rc else "compiles", "\n".join(aus.splitlines()[:5]))
    return ""


def main(argv):
    src, build = faelle.ordner(argv, "SOURCE_DIR", "BUILD_DIR")
    # The session's unit as the build compiles it.
    befehl, _ = faelle.befehl_von(build, os.path.join(src, "calc", "Projekt_Sitzung.cpp"))
    if not befehl:
        print("FAIL: calc/Projekt_Sitzung.cpp is not in %s/compile_commands.json" % build)
        return 1
    # The planted units' functions stand free, declared nowhere.
    befehl.append("-Wno-missing-declarations")
    with tempfile.TemporaryDirectory() as work:
        sitzung = os.path.join(work, "sitzung.cpp")
        faelle.schreiben(sitzung, '#include "calc/Projekt_Sitzung.h"\n')
        befehl += faelle.vorab_kopf(work, sitzung, befehl, src, build)
        fälle = faelle.Fälle()
        zeilen = faelle.tabelle(FÄLLE, 4) + faelle.tabelle(BLINDE_FLECKEN, 4)
        for i, (kopf, pflanze, einheit, erwartet) in enumerate(zeilen):
            fälle.nebenher(fall, src, befehl, os.path.join(work, "fall%d" % i), kopf, pflanze, einheit, erwartet)
        gut = fälle.ende()
    # Every case read (a line split otherwise would stand out here).
    if len(zeilen) != 46:
        print("FAIL: %d cases ran, not 46" % len(zeilen))
        gut = False
    return 0 if gut else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
