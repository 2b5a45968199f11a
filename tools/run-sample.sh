#!/usr/bin/env bash
# Runs the built program on the sample project in a folder laid out as an
# installation that is kept between runs: beispiel/ in the clone (or the
# folder KORVAT_BEISPIEL names). It is the data root (UVO.INI, Material.txt,
# the users' settings in Users/), the program stands in its bin/ and the
# projects in Projekte/. The first run lays it out and copies the sample
# with its list layout (.Def) into Projekte/; a later run renews only the
# program and the documents the build makes, and leaves the data root, the
# settings, Print.ini and every project as the user left them. The shipped
# data is never written. The main window with a display, else (or with
# KORVAT_BATCH=1) the batch recalculation of the project copy.
# KORVAT_BUILD names the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KORVAT_BUILD:-build}
exe=$build/bin/korvat1610
if [ ! -x "$exe" ]; then
  echo "run-sample: $exe has not been built yet" >&2
  exit 1
fi
root=${KORVAT_BEISPIEL:-beispiel}
mkdir -p "$root/bin" "$root/Projekte"
# What the user may change stays: -n copies only what is missing.
cp -rn data/. "$root/"
cp -n "$build/bin/Print.ini" "$root/bin/"
# The program and the documents the build makes are renewed beside their
# place and renamed over it, so a running copy keeps its file.
erneuern() {
  cp "$1" "$2.neu$$"
  mv -f "$2.neu$$" "$2"
}
erneuern "$exe" "$root/bin/korvat1610"
[ -f "$build/Hilfe.pdf" ] && erneuern "$build/Hilfe.pdf" "$root/Hilfe.pdf"
[ -f "$build/bin/Demo-Lageplan.PDF" ] && erneuern "$build/bin/Demo-Lageplan.PDF" "$root/bin/Demo-Lageplan.PDF"
# The data root's own Demo/Demo.Massen is the sample, which the program
# refuses to overwrite; the user works on a copy.
projekt="$root/Projekte/Demo.Massen"
if [ ! -e "$projekt" ]; then
  cp data/Demo/Demo.Def "$root/Projekte/Demo.Def"
  cp data/Demo/Demo.Massen "$projekt"
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${KORVAT_BATCH:-0}" = "0" ]; then
  exec "$root/bin/korvat1610" "$projekt"
fi
"$root/bin/korvat1610" "$projekt" -CALC
echo "Neu berechnet: $projekt"
