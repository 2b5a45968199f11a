#!/usr/bin/env bash
# ./run.sh's run of the sample twice in batch mode (tools/run-sample.sh): the
# first lays out the folder with the sample's copy and its list layout; the
# second keeps what the user saved and set there: a changed project, a
# project of the user's own and the user's settings.
#   usage: run-sample-test.sh SOURCE_DIR BUILD_DIR
set -u
src=$(cd "${1:?source folder}" && pwd) || exit 2
build=$(cd "${2:?build folder}" && pwd) || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
export KORVAT_BEISPIEL="$work/beispiel" KORVAT_BUILD="$build" KORVAT_BATCH=1 XDG_STATE_HOME="$work/state"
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
exit "$status"
