#!/usr/bin/env bash
# ./run.sh beside the user's running program (tools/run-sample.sh): the
# program started on the sample's copy ends at once with 8; the run says so
# in one line and ends with 8, and the first start is still to be had. Once
# the program has ended, the next window opens the sample's copy, and only
# after that window (a stand-in that notes its arguments and ends with 0) is
# a later one started without a file.
#   usage: run-sample-instanz-test.sh SOURCE_DIR BUILD_DIR
set -u
src=$(cd "${1:?source folder}" && pwd) || exit 2
build=$(cd "${2:?build folder}" && pwd) || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
# A desktop's session: a display and a runtime folder (the program would
# warn of none).
export KORVAT_BEISPIEL="$work/beispiel" KORVAT_BATCH=0 DISPLAY=:0 QT_QPA_PLATFORM=offscreen \
  XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/laufzeit" USER=tester
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY KORVAT_UVO_DIR
status=0
fehler() { echo "FAIL: $*"; status=1; }
einstellungen="$KORVAT_BEISPIEL/Users/TESTER/DIN_EN_1610.ini"
projekt="$KORVAT_BEISPIEL/Projekte/Demo.Massen"

# The user's program runs: it holds the instance lock in the user's state
# folder.
sperre="$XDG_STATE_HOME/korvat1610/instanz.lock"
mkdir -p "$(dirname "$sperre")"
exec 9> "$sperre"
flock -n 9 || { echo "FAIL: the test could not take the instance lock"; exit 1; }
KORVAT_BUILD="$build" "$src/tools/run-sample.sh" > "$work/lauf.txt" 2>&1
code=$?
[ "$code" = 8 ] || fehler "run-sample beside the running program ended with $code, not 8"
# The program's beep, then the one line of run-sample's own.
zeilen=$(tr -d '\a' < "$work/lauf.txt" | grep '^run-sample:')
[ "$(printf '%s\n' "$zeilen" | wc -l)" = 1 ] && [[ "$zeilen" == *"läuft bereits"*"beenden"* ]] ||
  fehler "run-sample did not say in one line that the program runs: '$(cat "$work/lauf.txt")'"
grep -qaE $'^Demo=1\r?$' "$einstellungen" 2>/dev/null && fehler "the refused start counted as the first start"
exec 9>&-

# The program has ended. A stand-in notes its argument count and arguments,
# one a line, and ends with the code it is given.
mkdir -p "$work/attrappe/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" > "$KORVAT_AUFRUF"\nexit "${KORVAT_ENDE:-0}"\n' > "$work/attrappe/bin/korvat1610"
chmod +x "$work/attrappe/bin/korvat1610"
cp "$build/bin/Print.ini" "$work/attrappe/bin/"
fenster() {
  KORVAT_BUILD="$work/attrappe" KORVAT_AUFRUF="$work/aufruf.txt" KORVAT_ENDE="$1" \
    "$src/tools/run-sample.sh" > "$work/lauf.txt" 2>&1
}
# A window that ended without being shown (the user folder could not be
# written: 7) leaves the first start to be had.
fenster 7
[ "$?" = 7 ] || fehler "run-sample did not end with the program's 7"
[ "$(cat "$work/aufruf.txt")" = "$(printf '1\n%s' "$projekt")" ] ||
  fehler "the window after the refused start did not open the sample's copy: $(tr '\n' ' ' < "$work/aufruf.txt")"
fenster 0 || fehler "run-sample: exit $?"
[ "$(cat "$work/aufruf.txt")" = "$(printf '1\n%s' "$projekt")" ] ||
  fehler "the first shown window did not open the sample's copy: $(tr '\n' ' ' < "$work/aufruf.txt")"
grep -qaE $'^Demo=1\r?$' "$einstellungen" || fehler "the shown window did not count as the first start"
fenster 0 || fehler "run-sample: exit $?"
[ "$(cat "$work/aufruf.txt")" = "0" ] ||
  fehler "a window after the first was started with a file: $(tr '\n' ' ' < "$work/aufruf.txt")"
exit "$status"
