#!/usr/bin/env bash
# The one writer's check on a planted tree (tools/tests/bearbeiten: the
# records, the document, its edits, the commands' surroundings, the session,
# the engine's run over a manhole, a page that reads the records and keeps
# what it read in every way a page may, its edits that write them for the
# length of their call, and a test, small; tools/tests/bearbeiten-qt stands
# in for a Qt header): the tree as it is compiles with NDEBUG and without and
# passes; each planted bypass fails, naming its file and line, in whatever
# file it stands and however it is spelled, also in the lines only the
# configuration without NDEBUG compiles (the planted units are listed as CI's
# build lists them, with -DNDEBUG). The C-style cast the compiler stops: the
# program's every unit is compiled with -Werror=cast-qual (BUILD_DIR's
# compile_commands.json), and the planted cast does not compile so.
#   usage: check-bearbeiten-test.sh SOURCE_DIR BUILD_DIR
set -u
src=$(cd "${1:?source folder}" && pwd) || exit 2
build=$(cd "${2:?build folder}" && pwd) || exit 2
check="$src/tools/check-bearbeiten.sh"
qt="$src/tools/tests/bearbeiten-qt"
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
status=0
cxx=${CXX:-c++}

# Every unit of the program is compiled with -Werror=cast-qual.
ohne=$(python3 - "$build/compile_commands.json" "$src" <<'EOF'
import json, sys
src = sys.argv[2].rstrip("/") + "/"
for e in json.load(open(sys.argv[1])):
    f = e["file"]
    rel = f[len(src):] if f.startswith(src) else None
    if rel is None or "/tests/" in "/" + rel or rel.startswith(("bench/", "testing/", "tools/", "build")):
        continue
    if "-Werror=cast-qual" not in e.get("command", " ".join(e.get("arguments", []))):
        print(rel)
EOF
)
if [ -n "$ohne" ]; then
  echo "FAIL: units of the program compiled without -Werror=cast-qual:"; echo "$ohne" | head
  status=1
fi

# The planted tree's units as a build would compile them: those named
# ($@: the units a case planted into), else all.
datenbank() {
  (cd "$work/baum" && if [ $# -gt 0 ]; then printf '%s\n' "$@"; else find . -name '*.cpp' | sed 's|^\./||' | sort; fi) |
    python3 -c '
import json, sys
baum = sys.argv[1]
print(json.dumps([{"directory": baum, "file": baum + "/" + f.strip(),
                   "command": "c++ -std=c++20 -O2 -DNDEBUG -Werror=cast-qual -I " + baum + " -isystem " + sys.argv[2]
                              + " -c " + baum + "/" + f.strip()}
                  for f in sys.stdin if f.strip()]))' "$work/baum" "$qt" > "$work/compile_commands.json"
}

# The tree as it is compiles in both configurations.
for konfiguration in -DNDEBUG -UNDEBUG; do
  while IFS= read -r einheit; do
    if ! "$cxx" -std=c++20 -Wall -Wextra -Werror "$konfiguration" -I "$src/tools/tests/bearbeiten" -isystem "$qt" \
         -fsyntax-only "$einheit"; then
      echo "FAIL: the planted tree's ${einheit#"$src/"} does not compile ($konfiguration)"
      status=1
    fi
  done < <(find "$src/tools/tests/bearbeiten" -name '*.cpp' | sort)
done

# case: file | text planted (\n for a new line) | a second file | its text
#       (sed:EXPR: EXPR run on it)
#       | expected exit (c: the compiler refuses it) | text the output must hold
while IFS='|' read -r datei zeile datei2 zeile2 rc text; do
  [ -n "$datei$rc" ] || continue
  rm -rf "$work/baum" && cp -r "$src/tools/tests/bearbeiten" "$work/baum"
  for paar in "$datei:$zeile" "$datei2:$zeile2"; do
    d=${paar%%:*}; z=${paar#*:}
    [ -n "$d" ] || continue
    mkdir -p "$(dirname "$work/baum/$d")"
    case $z in
      sed:*) sed -i "${z#sed:}" "$work/baum/$d" ;;
      *) printf '%b\n' "$z" >> "$work/baum/$d" ;;
    esac
  done
  if [ "$rc" = c ]; then
    if "$cxx" -std=c++20 -Werror=cast-qual -fsyntax-only -I "$work/baum" -isystem "$qt" "$work/baum/$datei" 2>/dev/null; then
      echo "FAIL: $datei: compiles with -Werror=cast-qual"
      status=1
    fi
    rc=1
  fi
  einheiten=()
  for d in "$datei" "$datei2"; do
    case $d in *.cpp) einheiten+=("$d") ;; ?*) einheiten=(); break ;; esac
  done
  datenbank "${einheiten[@]}"
  out=$("$check" "$work/baum" "$work/compile_commands.json" 2 2>&1); got=$?
  if [ "$got" != "$rc" ] || ! grep -qF -- "$text" <<< "$out"; then
    echo "FAIL: ${datei:-(nothing planted)}: $zeile: exit $got (expected $rc), output:"; echo "$out"
    status=1
  fi
done <<'EOF_FAELLE'
|||||0|
mengenseite/Modell.cpp|void Haken(Projekt_Dokument& d) { Aktiv_Änderung a; a.Ausführen(const_cast<Projekt&>(d.Daten()), {}); }|||1|instead of a typed edit through the document: mengenseite/Modell.cpp:11
mengenseite/Modell.cpp|#include "testing/Dokument_Zugang.h"\nvoid Haken(Projekt_Dokument& d) { Dokument_Zugang::Bearbeiten(d).Current_Strang = 1; }|||1|instead of a typed edit through the document: mengenseite/Modell.cpp:12
app/widgets/Neu.h|inline Projekt& Daten(Projekt_Dokument& d) { return d.Bearbeiten (); }|||1|(Bearbeiten(), Ausführen) instead of a typed edit through the document: app/widgets/Neu.h:1
app/widgets/Seite.cpp|#include "project/Projekt_Umfeld.h"\n#include "testing/Umfeld_Zugang.h"\nvoid Neu(Projekt_Dokument& d) { auto u = Umfeld_Zugang::Machen(d); u.Schreiben([](Projekt& p) { p.Current_Strang = 0; }); }|||1|which only the session makes: app/widgets/Seite.cpp:4
app/widgets/tests/seite_test.cpp|void Nochmal(Projekt_Dokument& d) { Dokument_Zugang::Bearbeiten(d).Current_Strang = 3; }|||0|
calc/Projekt_Sitzung.cpp|void Nochmal(Projekt_Sitzung& s) { s.Rechnen(); }|||0|
mengenseite/Modell.cpp|void Haken(Projekt_Dokument& d) { const_cast<Projekt&>(d.Daten()).Strang(1).aktiv = 0; }|||1|A const_cast in the program, which takes constness off whatever it casts: mengenseite/Modell.cpp:11
mengenseite/Modell.cpp|void Haken(Projekt_Dokument& d) {\n    auto& p = const_cast<\n        Projekt&>(d.Daten());\n    p.Current_Strang = 0;\n}|||1|A const_cast in the program, which takes constness off whatever it casts: mengenseite/Modell.cpp:12
mengenseite/Modell.cpp|void Haken(Projekt_Dokument& d) { auto& p = const_cast<std::remove_const_t<std::remove_reference_t<decltype(d.Daten())>>&>(d.Daten()); p.Current_Strang = 0; }|||1|A const_cast in the program, which takes constness off whatever it casts: mengenseite/Modell.cpp:11
calc/Projekt_Sitzung.cpp|void Aus(Projekt_Dokument& d) { auto& s = const_cast<Strang_Daten&>(d.Daten().Strang(1)); s.aktiv = 0; }|||1|A const_cast in the program, which takes constness off whatever it casts: calc/Projekt_Sitzung.cpp:8
mengenseite/Modell.cpp|void Haken(Projekt_Dokument& d) { int32_t& a = const_cast<int32_t&>(d.Daten().Strang(1).aktiv); a = 0; }|||1|A const_cast in the program, which takes constness off whatever it casts: mengenseite/Modell.cpp:11
mengenseite/Modell.cpp|void Haken(Projekt_Dokument& d) { const int32_t& w = d.Daten().Strang(1).aktiv; const_cast<int32_t&>(w) = 0; }|||1|A const_cast in the program, which takes constness off whatever it casts: mengenseite/Modell.cpp:11
mengenseite/Modell.cpp|template <class T>\nT& Schreibbar(const T& t) { return const_cast<T&>(t); }\nvoid Haken(Projekt_Dokument& d) { Schreibbar(d.Daten()).Current_Strang = 1; }|||1|A const_cast in the program, which takes constness off whatever it casts: mengenseite/Modell.cpp:12
app/widgets/Seite.cpp|void Leeren(const char* text) { *const_cast<char*>(text) = 0; }|||1|A const_cast in the program, which takes constness off whatever it casts: app/widgets/Seite.cpp:2
mengenseite/Modell.cpp|#include "mengenseite/Haken.def"|mengenseite/Haken.def|inline void Haken(Projekt_Dokument& d) { const_cast<Projekt&>(d.Daten()).Current_Strang = 0; }|1|A const_cast in the program, which takes constness off whatever it casts: mengenseite/Haken.def:1
mengenseite/Modell.cpp|#ifndef NDEBUG\nvoid Haken(Projekt_Dokument& d) { const_cast<Projekt&>(d.Daten()).Current_Strang = 0; }\n#endif|||1|A const_cast in the program, which takes constness off whatever it casts: mengenseite/Modell.cpp:12
mengenseite/Modell.cpp|#include <cassert>\nvoid Haken(Projekt_Dokument& d) { assert((const_cast<Projekt&>(d.Daten()).Current_Strang = 0) == 0); }|||1|A const_cast in the program, which takes constness off whatever it casts: mengenseite/Modell.cpp:12
mengenseite/Modell.cpp|void Haken(Projekt_Dokument& d) { ((Projekt&)d.Daten()).Current_Strang = 0; }|||c|Constness cast off the records (C-style cast): mengenseite/Modell.cpp:11
app/widgets/tests/seite_test.cpp|void Wirft(Projekt_Dokument& d) { const_cast<Projekt&>(d.Daten()).Current_Strang = 1; }|||0|
editor/Seite.cpp|class Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { später_ = &p; }\n    Projekt* später_ = nullptr;\n};|||1|beyond a call: editor/Seite.cpp:14
editor/Seite.cpp|using Satz = Projekt;\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Satz& p, Dokument_Schlüssel) override { später_ = &p; }\n    Satz* später_ = nullptr;\n};|||1|beyond a call: editor/Seite.cpp:15
editor/Seite.cpp|#define SCHREIBBAR Projekt*\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { später_ = &p; }\n    SCHREIBBAR später_ = nullptr;\n};|||1|beyond a call: editor/Seite.cpp:15
editor/Seite.cpp|class Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { a_ = b_ = &p; }\n    Projekt *a_ = nullptr, *b_ = nullptr;\n};|||1|beyond a call: editor/Seite.cpp:14
editor/Seite.cpp|#include <functional>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt&, Dokument_Schlüssel) override {}\n    std::function<void(Projekt&)> später_;\n};|||1|beyond a call: editor/Seite.cpp:15
editor/Seite.cpp|#include <functional>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { später_ = [&p] { p.Current_Strang = 0; }; }\n    std::function<void()> später_;\n};|||1|keeps a lambda that captures the records writable: editor/Seite.cpp:14
editor/Seite.cpp|#include <functional>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { später_ = [&] { p.Current_Strang = 0; }; }\n    std::function<void()> später_;\n};|||1|keeps a lambda that captures the records writable: editor/Seite.cpp:14
editor/Seite.cpp|#include <optional>\n#include <functional>\nstd::optional<std::reference_wrapper<Projekt>> gemerkt;|||1|beyond a call: editor/Seite.cpp:14
editor/Seite.cpp|class Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { feld_ = &p.Strang(1).aktiv; }\n    int32_t* feld_ = nullptr;\n};|||1|takes a writable pointer or reference into the records: editor/Seite.cpp:13
editor/Seite.cpp|class Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { strang_ = &p.Strang(1); }\n    Strang_Daten* strang_ = nullptr;\n};|||1|beyond a call: editor/Seite.cpp:14
calc/Seiten_Hilfe.cpp|#include "project/Projekt_Dokument.h"\nstruct Seiten_Hilfe { Projekt& p; };\nvoid Merken(Projekt& p) { static Seiten_Hilfe h{p}; h.p.Current_Strang = 0; }|||1|beyond a call: calc/Seiten_Hilfe.cpp:2
calc/Projekt_Sitzung.cpp|void Projekt_Sitzung_Hilfe(Projekt_Dokument& d, Aktiv_Änderung& a) { a.Ausführen(const_cast<Projekt&>(d.Daten()), {}); }|||1|instead of a typed edit through the document: calc/Projekt_Sitzung.cpp:8
app/widgets/Seite.cpp|class Seite_Freund {\npublic:\n    using Zugriff = Projekt& (Projekt_Dokument::*)();\n    static Zugriff Holen() { return &Projekt_Dokument::Bearbeiten; }\n};\nvoid Schreiben(Projekt_Dokument& d) { (d.*Seite_Freund::Holen())().Current_Strang = 0; }|project/Projekt_Dokument.h|sed:s/^    friend struct Dokument_Zugang;$/    friend struct Dokument_Zugang;\n    friend class Seite_Freund;/|1|names what the document keeps private (Bearbeiten): app/widgets/Seite.cpp:5
app/widgets/Seite.cpp|class Seite_Freund {};|project/Projekt_Dokument.h|sed:s/^    friend struct Dokument_Zugang;$/    friend struct Dokument_Zugang;\n    friend class Seite_Freund;/|1|A friend beyond the one writer's list (Projekt_Dokument befriends Seite_Freund): project/Projekt_Dokument.h:18
project/Projekt_Umfeld.h|sed:s/^    friend struct Umfeld_Zugang;$/&\n    friend class Seite;/|||1|A friend beyond the one writer's list (Projekt_Umfeld befriends Seite): project/Projekt_Umfeld.h:32
calc/Projekt_Sitzung.h|sed:s/^    friend class Sitzung_Beschäftigt;$/&\n    friend class Seite;/|||1|A friend beyond the one writer's list (Projekt_Sitzung befriends Seite): calc/Projekt_Sitzung.h:13
calc/Projekt_Sitzung.h|sed:s/^    Projekt_Umfeld umfeld_;$/&\n    Projekt* gemerkt_ = nullptr;/|||1|keeps the records writable beyond a call: calc/Projekt_Sitzung.h:14
calc/Projekt_Sitzung.h|sed:s/^    void Rechnen();$/&\n    Projekt\& Schreibbar();/|||1|hand out the records writable (Schreibbar): calc/Projekt_Sitzung.h:10
calc/Projekt_Sitzung.cpp|sed:s/\[\](Projekt\& projekt) { projekt.Current_Strang = 1; }/[](Projekt\& projekt) { static Projekt* gemerkt = \&projekt; gemerkt->Current_Strang = 1; }/|||1|keeps the records writable beyond a call: calc/Projekt_Sitzung.cpp:6
editor/Seite.cpp|#include <span>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { h_ = p.Strang(1).Haltungen; }\n    std::span<Haltung_Daten> h_;\n};|||1|keeps the records writable beyond a call: editor/Seite.cpp:15
editor/Seite.cpp|template <class T>\nstruct Zeiger {\n    T* p = nullptr;\n};\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { z_.p = p.Strang(1).Haltungen.data(); }\n    Zeiger<Haltung_Daten> z_;\n};|||1|keeps the records writable beyond a call: editor/Seite.cpp:18
editor/Seite.cpp|#include <memory>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { h_.reset(p.Strang(1).Haltungen.data()); }\n    std::unique_ptr<Haltung_Daten, void (*)(Haltung_Daten*)> h_{nullptr, [](Haltung_Daten*) {}};\n};|||1|keeps the records writable beyond a call: editor/Seite.cpp:15
editor/Seite.cpp|#include <memory>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { l_ = std::addressof(p.Strang(1).Haltungen[0].Länge); }\n    int32_t* l_ = nullptr;\n};|||1|takes a writable pointer or reference into the records (std::addressof): editor/Seite.cpp:14
editor/Seite.cpp|class Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override\n    {\n        int32_t& länge = p.Strang(1).Haltungen[0].Länge;\n        l_ = &länge;\n    }\n    int32_t* l_ = nullptr;\n};|||1|takes a writable pointer or reference into the records: editor/Seite.cpp:16
editor/Seite.cpp|#include <functional>\n#include <optional>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { l_ = std::ref(p.Strang(1).Haltungen[0].Länge); }\n    std::optional<std::reference_wrapper<int32_t>> l_;\n};|||1|takes a writable pointer or reference into the records (std::ref): editor/Seite.cpp:15
editor/Seite.cpp|#include <functional>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override\n    {\n        int32_t& länge = p.Strang(1).Haltungen[0].Länge;\n        später_ = [&länge] { länge = 0; };\n    }\n    std::function<void()> später_;\n};|||1|takes a writable pointer or reference into the records: editor/Seite.cpp:17
editor/Seite.cpp|#include <functional>\nvoid Merke(Projekt&);\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { später_ = std::bind(&Merke, std::ref(p)); }\n    std::function<void()> später_;\n};|||1|takes a writable pointer or reference into the records (std::ref): editor/Seite.cpp:15
editor/Seite.cpp|#include <functional>\nvoid Merke(Projekt*);\nvoid Später(std::function<void()>);\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { Später(std::bind(&Merke, &p)); }\n};|||1|binds the records writable into what it makes (std::bind): editor/Seite.cpp:16
editor/Seite.cpp|#include <any>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { irgendwas_ = &p; }\n    std::any irgendwas_;\n};|||1|takes a writable pointer or reference into the records: editor/Seite.cpp:14
editor/Seite.cpp|#include <any>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { irgendwas_ = p.Strang(1).Haltungen.begin(); }\n    std::any irgendwas_;\n};|||1|to a type that does not show them (a reference or pointer kept unseen): editor/Seite.cpp:14
editor/Seite.cpp|class Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { felder_.push_back(&p.Strang(1).Wert()); }\n    std::vector<int32_t*> felder_;\n};|||1|takes a writable pointer or reference into the records: editor/Seite.cpp:13
editor/Seite.cpp|#include <functional>\n#include <optional>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { name_ = p.Strang(1).Name; }\n    std::optional<std::reference_wrapper<QString>> name_;\n};|||1|to a type that does not show them (a reference or pointer kept unseen): editor/Seite.cpp:15
editor/Seite.cpp|class Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { name_ = p.Strang(1).Name.data(); }\n    QChar* name_ = nullptr;\n};|||1|takes a writable pointer or reference into the records (data()): editor/Seite.cpp:13
editor/Seite.cpp|#include <span>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { name_ = std::span<QChar>(p.Strang(1).Name); }\n    std::span<QChar> name_;\n};|||1|to a type that does not show them (a reference or pointer kept unseen): editor/Seite.cpp:14
editor/Seite.cpp|int32_t* g_gemerkt = nullptr;\nvoid Merken(int32_t& wert) { g_gemerkt = &wert; }\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { Merken(p.Strang(1).aktiv); }\n};|||1|takes the address of a part of the records lent to it by reference: editor/Seite.cpp:13
editor/Seite.cpp|class Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override\n    {\n        auto& [länge] = p.Strang(1).Haltungen[0];\n        l_ = &länge;\n    }\n    int32_t* l_ = nullptr;\n};|||1|takes a writable pointer or reference into the records: editor/Seite.cpp:16
common/Basis.h|#pragma once\n#include <cstdint>\nstruct Basis {\n    int32_t b = 0;\n};\nextern Basis* g_basis;|project/Daten.h|sed:s/^struct Haltung_Daten {$/#include "common\/Basis.h"\nstruct Haltung_Daten : Basis {/|1|keeps the records writable beyond a call: common/Basis.h:6
common/Reihe.h|#pragma once\n#include <vector>\ntemplate <class T>\nstruct Reihe {\n    std::vector<T> v;\n    mutable T* zuletzt = nullptr;\n};|project/Projekt.h|sed:s/^    Deponie_Parameter Deponie;$/&\n    Reihe<Haltung_Daten> Weitere;/;s/^#pragma once$/&\n#include "common\/Reihe.h"/|1|writable through the records the document hands out to read (zuletzt): common/Reihe.h:6
project/Griff.h|#pragma once\n#include "project/Projekt.h"\nclass Griff {\npublic:\n    explicit Griff(Projekt& p) : p_(&p) {}\n    void Setzen() { p_->Current_Strang = 0; }\n\nprivate:\n    Projekt* p_;\n};|editor/Seite.cpp|#include "project/Griff.h"\n#include <optional>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { g_.emplace(p); }\n    std::optional<Griff> g_;\n};|1|keeps the records writable beyond a call: editor/Seite.cpp:16
project/Griff.h|#pragma once\n#include "project/Projekt.h"\nclass Griff_Basis {\nprotected:\n    Projekt* p_ = nullptr;\n};|mengenseite/Modell.cpp|#include "project/Griff.h"\nstruct Halter : Griff_Basis {};\nHalter g_halter;|1|keeps the records writable beyond a call: mengenseite/Modell.cpp:13
project/Zugang.h|#pragma once\n#include "testing/Dokument_Zugang.h"\ninline Projekt& Schreibbar(Projekt_Dokument& d) { return Dokument_Zugang::Bearbeiten(d); }|mengenseite/Modell.cpp|#include "project/Zugang.h"\nvoid Haken(Projekt_Dokument& d) { Schreibbar(d).Current_Strang = 0; }|1|The program names the tests' way to the records (Dokument_Zugang, Umfeld_Zugang): project/Zugang.h:3
testing/Halter.h|#pragma once\n#include "project/Projekt.h"\ninline Projekt* g_projekt = nullptr;|app/widgets/Seite.cpp|#include "testing/Halter.h"\nvoid Merken(Projekt& p) { g_projekt = &p; }|1|The program includes a header of the tests or the test helpers (testing/Halter.h): app/widgets/Seite.cpp:2
mengenseite/Modell.cpp|#include <QString>\nvoid Haken() { QString s; s.data_ptr() = nullptr; }|||1|The program reaches behind a Qt value's copy on write (data_ptr): mengenseite/Modell.cpp:12
app/widgets/Spaeter.cpp|#include <functional>\nstruct Projekt;\nstd::function<void()> g_später;\nvoid Merken(Projekt& p) { g_später = [&p] { (void)p; }; }|||1|keeps a lambda that captures the records writable: app/widgets/Spaeter.cpp:4
mengenseite/Modell.cpp|namespace {\nstruct Schacht_Ort_Hilfe {\n    Strang_Daten* strang = nullptr;\n};\n}  // namespace|||1|keeps the records writable beyond a call: mengenseite/Modell.cpp:13
mengenseite/Modell.cpp|namespace {\nstruct Schacht_Ort {\n    Strang_Daten& strang;\n};\n}  // namespace|||1|keeps the records writable beyond a call: mengenseite/Modell.cpp:13
project/Projekt_Dokument.h|sed:s/^    const Projekt\& Daten() const { return projekt_; }$/&\n    Projekt\& Daten() { return projekt_; }/|||1|hand out the records writable (Daten): project/Projekt_Dokument.h:13
project/Daten.h|sed:s/^    int32_t Länge = 0;$/&\n    mutable int32_t Merker = 0;/|||1|A record has a mutable member, writable through the records the document hands out to read (Merker): project/Daten.h:9
project/Projekt.h|inline Haltung_Daten* Aktuelle_Haltung = nullptr;|||1|A file of project/ declares a writable global or static of the records (Aktuelle_Haltung): project/Projekt.h:12
mengenseite/Modell.cpp|#include "editor/tests/Hilfe.h"|editor/tests/Hilfe.h|#pragma once\n#include "project/Projekt_Dokument.h"\ninline void Hilfe(Projekt_Dokument& d) { const_cast<Projekt&>(d.Daten()).Current_Strang = 0; }|1|The program includes a header of the tests or the test helpers (editor/tests/Hilfe.h): mengenseite/Modell.cpp:11
app/widgets/Rest.h|#include "editor/tests/Hilfe.h"|||1|The program includes a header of the tests or the test helpers: app/widgets/Rest.h:1
app/widgets/Seite.cpp|void Merken(Projekt& p) { Projekt& q = p; q.Current_Strang = 0; }|||1|keeps the records writable beyond a call: app/widgets/Seite.cpp:2
editor/Seite.cpp|struct Halter {\n    int32_t& wert;\n    explicit Halter(Strang_Daten& s) : wert(s.aktiv) {}\n};|||1|takes a writable pointer or reference into the records: editor/Seite.cpp:14
editor/Seite.cpp|#include <functional>\n#include <optional>\nclass Kopie final : public Projekt_Änderung {\n    void Ausführen(Projekt& p, Dokument_Schlüssel) override { name_.emplace(p.Strang(1).Name); }\n    std::optional<std::reference_wrapper<QString>> name_;\n};|||1|to a type that does not show them (a reference or pointer kept unseen): editor/Seite.cpp:15
editor/Seite.cpp|#include <map>\nstd::map<int, Strang_Daten*> g_stränge;|||1|keeps the records writable beyond a call: editor/Seite.cpp:13
editor/Seite.cpp|#include <cstdint>\nstd::uintptr_t g_adresse = 0;\nvoid Merken(Strang_Daten* s) { g_adresse = reinterpret_cast<std::uintptr_t>(s); }|||1|to a type that does not show them (a reference or pointer kept unseen): editor/Seite.cpp:14
project/Projekt_Dokument.h|sed:s/^    void Ändern(Projekt_Änderung\& änderung);$/&\n    void Geben(Projekt** ziel) { *ziel = \&projekt_; }/|||1|hand out the records writable (Geben): project/Projekt_Dokument.h:14
project/Projekt_Umfeld.h|sed:s/^    int\& sperre = dokument.Sperre(Umfeld_Schlüssel());$/&\n    Projekt\& Schreibbar();/|||1|hand out the records writable (Schreibbar): project/Projekt_Umfeld.h:13
project/Projekt_Dokument.h|sed:s/^    friend class Projekt_Umfeld;$/&\n    friend class Seite;/|||1|A friend beyond the one writer's list (Umfeld_Schlüssel befriends Seite): project/Projekt_Dokument.h:7
project/Projekt_Aenderung.h|sed:s/^    friend struct Dokument_Zugang;$/&\n    friend class Seite;/|||1|A friend beyond the one writer's list (Dokument_Schlüssel befriends Seite): project/Projekt_Aenderung.h:8
app/widgets/Gift.h|#pragma once\ninline void Gift(const int& i) { const_cast<int&>(i) = 0; }|||1|A const_cast in the program, which takes constness off whatever it casts: app/widgets/Gift.h:2
mengenseite/Modell.cpp|void Haken(const Deponie_Parameter& p) { const_cast<Deponie_Parameter&>(p).Anteil = 1; }|||1|A const_cast in the program, which takes constness off whatever it casts: mengenseite/Modell.cpp:11
EOF_FAELLE
exit $status
