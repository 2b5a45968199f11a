#!/usr/bin/env bash
# The Bearbeiten check on a planted tree (tools/tests/bearbeiten): the tree
# as it is passes (a listed page within its count, a test, the session, the
# document, a page that reads the records); each planted bypass fails,
# naming its file, in whatever C++ file it stands: a window or page model
# that takes the records in place, runs an edit on them past the document,
# builds the commands' surroundings or keeps the records writable; a cast
# of constness off the records anywhere in the program.
#   usage: check-bearbeiten-test.sh SOURCE_DIR
set -u
src=$(cd "${1:?source folder}" && pwd) || exit 2
check="$src/tools/check-bearbeiten.sh"
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
status=0

# case: file to plant into (empty: none) | line planted | expected exit | text the output must hold
while IFS='|' read -r datei zeile rc text; do
  rm -rf "$work/baum" && cp -r "$src/tools/tests/bearbeiten" "$work/baum"
  [ -n "$datei" ] && mkdir -p "$(dirname "$work/baum/$datei")" && printf '%s\n' "$zeile" >> "$work/baum/$datei"
  out=$("$check" "$work/baum" 2>&1); got=$?
  if [ "$got" != "$rc" ] || ! grep -qF -- "$text" <<< "$out"; then
    echo "FAIL: ${datei:-(nothing planted)}: exit $got (expected $rc), output:"; echo "$out"
    status=1
  fi
done <<'EOF_FAELLE'
||0|
mengenseite/Modell.cpp|void Modell::Haken() { d_.dokument->Bearbeiten().Strang(1).aktiv = 0; }|1|mengenseite/Modell.cpp (1, allowed 0)
app/widgets/Seite.cpp|void Seite::Nochmal() { Dokument().Bearbeiten(); }|1|app/widgets/Seite.cpp (2, allowed 1)
app/widgets/Neu.h|inline Projekt& Daten(Projekt_Dokument& d) { return d.Bearbeiten (); }|1|app/widgets/Neu.h (1, allowed 0)
mengenseite/Zugang.cpp|#include "testing/Dokument_Zugang.h"|1|mengenseite/Zugang.cpp (1, allowed 0)
app/widgets/tests/seite_test.cpp|TEST(Seite, Nochmal) { dokument.Bearbeiten(); }|0|
calc/Sitzung.cpp|void Sitzung::Nochmal() { dokument_.Bearbeiten(); }|0|
grundeinstellungen/Deponie.cpp|void Deponie::Kopieren(Projekt& p) { kopie.Ausführen(p); }|1|grundeinstellungen/Deponie.cpp (1, allowed 0)
editor/Seite.h|inline void Zeigen(Projekt_Änderung* a, Projekt& p) { a->Ausführen (p); }|1|editor/Seite.h (1, allowed 0)
app/widgets/Seite.cpp|void Seite::Kopf(Projekt& p) { kopf.Ausführen(p); }|1|app/widgets/Seite.cpp (2, allowed 1)
grundeinstellungen/tests/deponie_test.cpp|TEST(Deponie, Kopiert) { kopie.Ausführen(projekt); }|0|
project/Dokument.cpp|void Dokument::Ändern(Projekt_Änderung& a) { a.Ausführen(projekt_); }|0|
mengenseite/Modell.cc|void Modell::Haken() { d_.dokument->Bearbeiten().Strang(1).aktiv = 0; }|1|mengenseite/Modell.cc (1, allowed 0)
app/widgets/Neu.hpp|inline void Zeigen(Projekt_Änderung& a, Projekt& p) { a.Ausführen(p, {}); }|1|app/widgets/Neu.hpp (1, allowed 0)
links/Zugang.inl|#include "testing/Dokument_Zugang.h"|1|links/Zugang.inl (1, allowed 0)
app/widgets/Seite.cpp|void Seite::Neu() { Projekt_Umfeld u(dokument, fenster, messages, cache, env); u.projekt.Strang_Array.clear(); }|1|which only the session makes: app/widgets/Seite.cpp:3
mengenseite/Modell.hxx|auto u = std::make_unique<Projekt_Umfeld>(dokument, fenster, messages, cache, env);|1|which only the session makes: mengenseite/Modell.hxx:1
mengenseite/Zugang.cxx|#include "testing/Umfeld_Zugang.h"|1|which only the session makes: mengenseite/Zugang.cxx:1
app/widgets/Fenster.h|#include "project/Projekt_Umfeld.h"|0|
calc/Sitzung.h|    Projekt_Umfeld umfeld_{dokument_, weiter_, messages, cache_, env};|0|
mengenseite/Modell.cpp|void Modell::Haken() { const_cast<Projekt&>(d_.dokument->Daten()).Strang(1).aktiv = 0; }|1|Constness cast off the records (const_cast): mengenseite/Modell.cpp:1
calc/Sitzung.cpp|void Sitzung::Aus() { auto& s = const_cast<Strang_Daten&>(dokument_.Daten().Strang(1)); }|1|Constness cast off the records (const_cast): calc/Sitzung.cpp:3
project/Dokument.ipp|auto& p = const_cast<std::remove_const_t<decltype(projekt_)>&>(Daten());|1|Constness cast off the records (const_cast): project/Dokument.ipp:1
app/widgets/tests/seite_test.cpp|TEST(Seite, Wirft) { const_cast<Projekt&>(dokument.Daten()).Current_Strang = 1; }|0|
grundeinstellungen/Kopie.h|class Kopie final : public Projekt_Änderung { Projekt* später_ = nullptr; };|1|beyond a call (a Projekt& or Projekt* that is no parameter): grundeinstellungen/Kopie.h:1
editor/Seite.h|    Projekt& projekt_;|1|beyond a call (a Projekt& or Projekt* that is no parameter): editor/Seite.h:1
editor/Später.cpp|std::optional<std::reference_wrapper<Projekt>> gemerkt;|1|beyond a call (a Projekt& or Projekt* that is no parameter): editor/Später.cpp:1
app/widgets/Fenster.h|inline void Zeigen(const Projekt& p, Projekt& q, Dokument_Schlüssel) { const Projekt& r = p; const Projekt* s{&p}; }|0|
project/Umfeld.h|    Projekt& projekt = dokument.projekt_;|0|
EOF_FAELLE
exit $status
