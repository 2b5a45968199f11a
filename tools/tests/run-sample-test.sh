#!/usr/bin/env bash
# ./run.sh's run of the sample twice in batch mode (tools/run-sample.sh): the
# first lays out the folder with the sample's copy and its list layout; the
# second keeps what the user saved and set there: a changed project, a
# project of the user's own and the user's settings. Then twice with a
# display, the program a stand-in that notes its arguments: the first window
# opens the sample's copy, a later one is started without a file, as the
# desktop starts the program, so that it opens the user's last project.
#   usage: run-sample-test.sh SOURCE_DIR BUILD_DIR
set -u
src=$(cd "${1:?source folder}" && pwd) || exit 2
build=$(cd "${2:?build folder}" && pwd) || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
export KORVAT_BEISPIEL="$work/beispiel" KORVAT_BUILD="$build" KORVAT_BATCH=1 XDG_STATE_HOME="$work/state" USER=tester
unset DISPLAY WAYLAND_DISPLAY KORVAT_UVO_DIR
status=0
fehler() { echo "FAIL: $*"; status=1; }
lauf() { "$src/tools/run-sample.sh" > "$work/lauf.txt" 2>&1 || { fehler "run-sample: exit $?"; cat "$work/lauf.txt"; }; }

lauf
projekt="$KORVAT_BEISPIEL/Projekte/Demo.Massen"
[ -f "$projekt" ] || fehler "no copy of the sample in Projekte"
cmp -s "$src/data/Demo/Demo.Def" "$KORVAT_BEISPIEL/Projekte/Demo.Def" || fehler "the copy lacks the sample's list layout"
[ -x "$KORVAT_BEISPIEL/bin/korvat1610" ] || fehler "no program in bin"
[ -f "$KORVAT_BEISPIEL/UVO.INI" ] || fehler "no UVO.INI in the data root"

# The user's work: a section length of 50 m saved (the file is Windows-1252:
# "L\xe4nge"), a project of the user's own, a setting.
haltung=$(printf '[Strang_1_Haltung 1]')
awk -v h="$haltung" 'BEGIN{RS="\r\n"; ORS="\r\n"} $0==h{drin=1} /^\[/ && $0!=h{drin=0} drin && /^L\xe4nge=/{$0="L\xe4nge=50"} {print}' \
  "$projekt" > "$work/neu" && mv "$work/neu" "$projekt"
grep -qa $'^L\xe4nge=50\r$' "$projekt" || fehler "the test could not change the section length"
cp "$projekt" "$KORVAT_BEISPIEL/Projekte/Eigenes.Massen"
mkdir -p "$KORVAT_BEISPIEL/Users/TEST"
printf '[Test]\r\nWert=1\r\n' > "$KORVAT_BEISPIEL/Users/TEST/Eigene.ini"
printf 'eigene Zeile\r\n' >> "$KORVAT_BEISPIEL/Material.txt"
material=$(cat "$KORVAT_BEISPIEL/Material.txt" | md5sum)

lauf
grep -qa $'^L\xe4nge=50\r$' "$projekt" || fehler "the saved section length was lost"
[ -f "$KORVAT_BEISPIEL/Projekte/Eigenes.Massen" ] || fehler "the user's own project was lost"
[ -f "$KORVAT_BEISPIEL/Users/TEST/Eigene.ini" ] || fehler "the user's settings were lost"
[ "$(md5sum < "$KORVAT_BEISPIEL/Material.txt")" = "$material" ] || fehler "the user's pipe catalogue was replaced"

# With a display: the program is a stand-in that notes its argument count and
# arguments, one a line.
mkdir -p "$work/attrappe/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" > "$KORVAT_AUFRUF"\n' > "$work/attrappe/bin/korvat1610"
chmod +x "$work/attrappe/bin/korvat1610"
cp "$build/bin/Print.ini" "$work/attrappe/bin/"
fenster() {
  KORVAT_BUILD="$work/attrappe" KORVAT_BATCH=0 DISPLAY=:0 KORVAT_AUFRUF="$work/aufruf.txt" \
    "$src/tools/run-sample.sh" > "$work/lauf.txt" 2>&1 || { fehler "run-sample with a display: exit $?"; cat "$work/lauf.txt"; }
}
einstellungen="$KORVAT_BEISPIEL/Users/TESTER/DIN_EN_1610.ini"
fenster
[ "$(cat "$work/aufruf.txt")" = "$(printf '1\n%s' "$projekt")" ] ||
  fehler "the first window did not open the sample's copy: $(tr '\n' ' ' < "$work/aufruf.txt")"
# The program's first start counts as had ([File] Demo=1, the batch run's
# last project kept), so started without a file it opens the last project.
awk 'BEGIN{RS="\r\n"} /^\[/{drin=($0=="[File]")} drin && /^Demo=1$/{d=1} drin && /^Last_Datei=/{l=1} END{exit !(d && l)}' \
  "$einstellungen" || fehler "the settings do not mark the first start as had: $(tr '\r\n' '  ' < "$einstellungen")"
fenster
[ "$(cat "$work/aufruf.txt")" = "0" ] ||
  fehler "a later window was started with a file: $(tr '\n' ' ' < "$work/aufruf.txt")"
exit "$status"
