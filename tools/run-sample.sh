#!/usr/bin/env bash
# Runs the built program on a copy of the sample project (the shipped data is
# never written). Batch recalculation when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
work=build/sample
rm -rf "$work"
mkdir -p "$work"
cp -r data/. "$work/"
exe=build/bin/korvat1610
if [ ! -x "$exe" ]; then
  echo "run-sample: $exe has not been built yet" >&2
  exit 1
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${KORVAT_BATCH:-0}" = "0" ]; then
  exec "$exe" "$work/Demo/Demo.Massen"
fi
"$exe" "$work/Demo/Demo.Massen" -CALC
echo "Neu berechnet: $work/Demo/Demo.Massen"
