#!/usr/bin/env bash
# Runs the built program on the sample project in a folder laid out as an
# installation that is kept between runs: beispiel/ in the clone (or the
# folder KORVAT_BEISPIEL names). It is the data root (UVO.INI, Material.txt,
# the users' settings in Users/), the program stands in its bin/ and the
# projects in Projekte/. The first run lays it out and copies the sample
# with its list layout (.Def) into Projekte/; a later run renews only the
# program and the documents the build makes, and leaves the data root, the
# settings, Print.ini and every project as the user left them. The shipped
# data is never written.
# With a display the main window: on the sample's copy until one window has
# been shown on it, from then on without a file, as the desktop starts it,
# so the program opens the last project the user worked on; while the
# user's program already runs, one line says so and the run ends with the
# program's 8. Without a display (or with KORVAT_BATCH=1) the batch
# recalculation of the sample's copy.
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
  # The user's settings, in the folder the program gives the user: the login
  # name ($USER, else the account's) without blanks at either end, in
  # capitals.
  benutzer=${USER:-}
  [ -n "${benutzer// /}" ] || benutzer=$(id -un)
  benutzer=$(printf '%s' "$benutzer" | sed -e 's/^ *//' -e 's/ *$//')
  einstellungen="$root/Users/${benutzer^^}/DIN_EN_1610.ini"
  # Started without a file, the program opens the sample itself at its very
  # first start ([File] Demo=0) and the last project ever after. The first
  # window here opens the sample's copy; once it has been shown, the first
  # start counts as had, so that every later one brings back the user's last
  # project.
  erster=0
  grep -qaE $'^Demo=1\r?$' "$einstellungen" 2>/dev/null || erster=1
  code=0
  if [ "$erster" = 1 ]; then
    "$root/bin/korvat1610" "$projekt" || code=$?
  else
    "$root/bin/korvat1610" || code=$?
  fi
  # 8: the user's program already runs (any installation, any display) and
  # this one ended at once, without a window; 0: its window was shown and
  # closed.
  if [ "$code" = 8 ]; then
    echo "run-sample: korvat1610 läuft bereits für diesen Benutzer; erst jenes Programm beenden, dann ./run.sh erneut starten." >&2
    exit 8
  fi
  if [ "$erster" = 1 ] && [ "$code" = 0 ]; then
    mkdir -p "$(dirname "$einstellungen")"
    touch "$einstellungen"
    awk 'BEGIN { RS = "\r?\n"; ORS = "\r\n" }
         /^\[/ { drin = (tolower($0) == "[file]") }
         drin && /^Demo=/ { next }
         { print }
         drin && !gesetzt { print "Demo=1"; gesetzt = 1 }
         END { if (!gesetzt) { print "[File]"; print "Demo=1" } }' "$einstellungen" > "$einstellungen.neu$$"
    mv -f "$einstellungen.neu$$" "$einstellungen"
  fi
  exit "$code"
fi
"$root/bin/korvat1610" "$projekt" -CALC
echo "Neu berechnet: $projekt"
