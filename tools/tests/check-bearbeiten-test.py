#!/usr/bin/env python3
"""The one writer's check (tools/check-bearbeiten.py) on a planted tree
(tools/tests/bearbeiten: the records, their box, an edit, the engine's run
over a section, a page that keeps what it read to read, helpers, the tests'
key, a gallery and a test, small): the tree as it is passes; each planted
break fails, naming its file and line; the exit codes are as the check
documents them for every way of calling it. What the compiler refuses is
planted into the real headers by records_writable_only_in_edits.

usage: check-bearbeiten-test.py SOURCE_DIR
"""
import os
import shlex
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import faelle  # noqa: E402

# case: file | text appended (\n a new line), or sed:s/^LINE$/NEW/ on the
#       file | expected exit | text the output must hold
FÄLLE = r"""
||0|
project/Projekt_Aenderung.h|// An edit keeps the section it found, for a page to write through later.\nclass Finden final : public Projekt_Änderung {\npublic:\n    void Ausführen(Projekt& p) override { gefunden_ = &p.Strang(1).Haltungen[0]; }\n    Haltung_Daten* Gefunden() const { return gefunden_; }\nprivate:\n    Haltung_Daten* gefunden_ = nullptr;\n};|1|A variable outside a call keeps a writable way into the records: project/Projekt_Aenderung.h:33
project/Daten.h|sed:s/^    float Länge = 0;$/&\n    Strang_Daten* strang = nullptr;/|1|A record (Haltung_Daten) holds a pointer, a reference or a mutable member: project/Daten.h:12
common/Protokoll_Puffer.h|sed:s/^    Werte w_;$/&\n    void* daten = nullptr;/|1|A record (Protokoll_Puffer) holds a pointer, a reference or a mutable member: common/Protokoll_Puffer.h:15
common/Protokoll_Puffer.h|sed:s/^        bool breit = false;$/&\n        unsigned char* zuletzt = nullptr;/|1|A record (Werte) holds a pointer, a reference or a mutable member: common/Protokoll_Puffer.h:10
project/Daten.h|sed:s/^    int16_t aktiv = 0;$/&\n    mutable int32_t gelesen = 0;/|1|A record (Strang_Daten) holds a pointer, a reference or a mutable member: project/Daten.h:20
project/Daten.h|sed:s/^    int16_t aktiv = 0;$/&\n    const QString\& name;/|1|A record (Strang_Daten) holds a pointer, a reference or a mutable member: project/Daten.h:20
common/Hilfe.h|// A helper keeps the text it was lent, for a later call.\ninline std::function<void()> Später_Leeren(QString& text) { return [&text] { text.clear(); }; }|1|A lambda kept past the call captures the writable reference text: common/Hilfe.h:23
common/Hilfe.h|inline void Merken(float& wert)\n{\n    static std::function<void()> später;\n    später = [&] { wert = 0; };\n}|1|A lambda kept past the call captures the writable reference wert: common/Hilfe.h:25
calc/Haltung_Stufen.h|// An edit that writes later, through the whole project it was lent.\ninline std::function<void()> Später(Projekt& p) { return [&p] { p.Current_Strang = 1; }; }|1|A lambda kept past the call captures the writable reference p: calc/Haltung_Stufen.h:14
calc/Haltung_Stufen.h|struct Ziel {\n    std::function<void(int16_t)> ziel_;\n    void Binden(Projekt& p, int32_t o) { ziel_ = [&p, o](int16_t a) { p.Strang(o).aktiv = a; }; }\n};|1|A lambda kept past the call captures the writable reference p: calc/Haltung_Stufen.h:15
calc/Haltung_Stufen.h|// A coroutine goes on after the edit that started it returned.\nstruct Aufgabe;\nAufgabe Später_Rechnen(Projekt& projekt)\n{\n    co_await Nächster_Lauf();\n    projekt.Current_Strang = 1;\n}|1|A coroutine takes a writable reference or pointer (projekt): calc/Haltung_Stufen.h:15
calc/Haltung_Stufen.h|sed:s/^    int32_t nummer = 0;$/&\n    static inline Projekt* zuletzt = nullptr;/|1|A variable outside a call keeps a writable way into the records: calc/Haltung_Stufen.h:10
app/widgets/Seite.h|#ifdef _WIN32\n// Only this platform's build reads it.\ninline Haltung_Daten* g_zuletzt = nullptr;\n#endif|1|A variable outside a call keeps a writable way into the records: app/widgets/Seite.h:42
app/widgets/Seite.h|sed:s/^        Strang_Daten\& s = projekt.Strang(1);$/        static Strang_Daten* s = \&projekt.Strang(1);/|1|A variable outside a call keeps a writable way into the records: app/widgets/Seite.h:33
app/widgets/Seite.h|sed:s/^    std::span<const Haltung_Daten> haltungen_;$/    std::span<Haltung_Daten> haltungen_;/|1|A variable outside a call keeps a writable way into the records: app/widgets/Seite.h:21
app/widgets/Seite.h|sed:s/^    std::function<void(const Projekt\&)> zeigen_;$/    std::function<void(Projekt\&)> zeigen_;/|1|A variable outside a call keeps a writable way into the records: app/widgets/Seite.h:24
app/widgets/Seite.h|inline float Lesen(const Projekt& p) { return const_cast<Projekt&>(p).Strang(1).Haltungen[0].Länge; }|1|A const_cast in the program, which takes constness off what it casts: app/widgets/Seite.h:40
app/widgets/Seite.h|#include "testing/Daten_Machen.h"|1|The program includes a header of the tests or the test helpers: app/widgets/Seite.h:40
app/widgets/Seite.h|#include "editor/tests/Hilfe.h"|1|The program includes a header of the tests or the test helpers: app/widgets/Seite.h:40
app/widgets/Seite.h|#include "app/../testing/Daten_Machen.h"|1|The program includes a header of the tests or the test helpers: app/widgets/Seite.h:40
app/widgets/Seite.h|#include "app/../common/Hilfe.h"|0|
project/Projekt_Aenderung.h|// An edit that runs any write handed to it.\nclass Jede_Änderung final : public Projekt_Änderung {\npublic:\n    explicit Jede_Änderung(std::function<void(Projekt&)> f) : f_(std::move(f)) {}\n    void Ausführen(Projekt& p) override { f_(p); }\nprivate:\n    std::function<void(Projekt&)> f_;\n};|1|A variable outside a call keeps a writable way into the records: project/Projekt_Aenderung.h:33
project/Projekt_Aenderung.h|// A check that reads what any reader hands it.\nclass Jede_Prüfung final : public Projekt_Änderung {\npublic:\n    explicit Jede_Prüfung(std::function<void(const Projekt&)> f) : f_(std::move(f)) {}\n    void Ausführen(Projekt& p) override { f_(p); }\nprivate:\n    std::function<void(const Projekt&)> f_;\n};|0|
project/gallery/Galerie.cpp|#include "testing/Daten_Machen.h"|1|The program includes a header of the tests or the test helpers: project/gallery/Galerie.cpp:1
app/widgets/Seite.h|#define ZUGANG "testing/Daten_Machen.h"\n#include ZUGANG|1|The program includes a header through a macro: app/widgets/Seite.h:41
app/widgets/Seite.h|struct Dokument_Zugang;\ninline int Lesen(const Verwahrte_Daten& d) { return d.Lesen().Current_Strang; }|0|
app/widgets/Seite.h|struct Dokument_Zugang {\n    static Projekt& Bearbeiten(Verwahrte_Daten& d) { return d.projekt_; }\n};|1|The program defines the tests' key Dokument_Zugang: app/widgets/Seite.h:40
app/widgets/Seite.h|#ifndef KORVAT_TESTZUGANG\n#endif|0|
app/widgets/Seite.h|#define KORVAT_TESTZUGANG\n#include "project/Projekt_Dokument.h"|1|The program names KORVAT_TESTZUGANG, which only the tests' units are given: app/widgets/Seite.h:40
"""

# How it is called: 0 for the tree (also named relative to here), 2 when
# it cannot read it or is called otherwise. folder | arguments | exit | text
AUFRUFE = r"""
.|baum|0|
baum|.|0|
.|baum compile_commands.json|2|usage: check-bearbeiten.py SOURCE_DIR
.||2|usage: check-bearbeiten.py SOURCE_DIR
.|--help|0|exit: 0 nothing found, 1 a break found
.|-x|2|usage: check-bearbeiten.py SOURCE_DIR
.|fehlt|2|cannot read the folder fehlt
.|leer|2|declares no struct Projekt
.|.|2|cannot read kaputt.h
"""


def gepflanzt(baum, datei, pflanze):
    """Plants into the tree; what failed, or ""."""
    pfad = os.path.join(baum, datei)
    if pflanze.startswith("sed:"):
        neu = faelle.ersetzen(faelle.lesen(pfad), pflanze[len("sed:"):])
        if neu is None or neu == faelle.lesen(pfad):
            return "FAIL: %s: '%s' planted nothing" % (datei, pflanze)
        faelle.schreiben(pfad, neu)
    else:
        vorher = faelle.lesen(pfad) if os.path.exists(pfad) else ""
        faelle.schreiben(pfad, vorher + faelle.ausgeschrieben(pflanze) + "\n")
    return ""


def main(argv):
    src, = faelle.ordner(argv, "SOURCE_DIR")
    check = faelle.skript(os.path.join(src, "tools", "check-bearbeiten.py"))
    vorlage = os.path.join(src, "tools", "tests", "bearbeiten")
    gut = True
    with tempfile.TemporaryDirectory() as work:
        baum = os.path.join(work, "baum")
        for datei, pflanze, rc, text in faelle.tabelle(FÄLLE, 4):
            shutil.rmtree(baum, ignore_errors=True)
            shutil.copytree(vorlage, baum)
            fehler = gepflanzt(baum, datei, pflanze) if datei else ""
            if fehler:
                print(fehler)
                gut = False
                continue
            got, aus = faelle.aufrufen(check, baum)
            if str(got) != rc or text not in aus:
                print("FAIL: %s: %s: exit %s (expected %s), output:\n%s" % (datei or "(nothing planted)", pflanze, got,
                                                                            rc, aus))
                gut = False
        shutil.rmtree(baum)
        shutil.copytree(vorlage, baum)
        os.symlink("nirgends", os.path.join(work, "kaputt.h"))
        os.mkdir(os.path.join(work, "leer"))
        for wo, aufruf, rc, text in faelle.tabelle(AUFRUFE, 4):
            got, aus = faelle.aufrufen(check, *shlex.split(aufruf), ordner=os.path.join(work, wo))
            if str(got) != rc or text not in aus:
                print("FAIL: check-bearbeiten.py %s (in %s): exit %s (expected %s), output:\n%s" % (aufruf, wo, got, rc,
                                                                                                   aus))
                gut = False
    return 0 if gut else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
