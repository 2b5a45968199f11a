#!/usr/bin/env bash
# Runs the built program on a copy of the sample project (the shipped data is
# never written). The copy is laid out as an installation: build/sample holds
# the data root (UVO.INI, Material.txt), the program and its Print.ini in its bin folder and the
# project in Projekte (the data root's own Demo/Demo.Massen is the sample,
# which the program refuses to overwrite). The main window with a display,
# else (or with KORVAT_BATCH=1) the batch recalculation.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/bin/korvat1610
if [ ! -x "$exe" ]; then
  echo "run-sample: $exe has not been built yet" >&2
  exit 1
fi
work=build/sample
rm -rf "$work"
mkdir -p "$work/bin" "$work/Projekte"
cp -r data/. "$work/"
cp "$exe" "$work/bin/"
cp build/bin/Print.ini "$work/bin/"
projekt="$work/Projekte/Demo.Massen"
cp data/Demo/Demo.Massen "$projekt"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${KORVAT_BATCH:-0}" = "0" ]; then
  exec "$work/bin/korvat1610" "$projekt"
fi
"$work/bin/korvat1610" "$projekt" -CALC
echo "Neu berechnet: $projekt"
