#!/usr/bin/env bash
# The Bearbeiten check on a planted tree (tools/tests/bearbeiten): the tree
# as it is passes (a listed page within its count, a test, the session, the
# document); each planted call of a window or page model fails, naming its
# file: the records in place, or an edit run on them past the document.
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
EOF_FAELLE
exit $status
