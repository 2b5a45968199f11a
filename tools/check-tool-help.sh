#!/usr/bin/env bash
# Every program of the suite answers -h and --help with its usage on
# standard output and exit code 0, without a display (none named), and
# --version with its name and version ("korvat_export 2018.0") as well; and
# every one but those after "--nur-hilfe" (korvat1610, whose command line is
# its own and passes on what it does not know) refuses an option it does
# not know with a code other than 0, never taking it for a file or folder
# name: nothing appears in the folder it runs in. Under a file size limit
# its usage, written into a file, fails as a write: no program is ended by
# SIGXFSZ (code 153), which every program of the build ignores.
#   check-tool-help.sh PROGRAM... [--nur-hilfe PROGRAM...]
set -u
fehler=0
anzahl=0
nur_hilfe=0
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit" || exit 1
for programm in "$@"; do
  if [ "$programm" = --nur-hilfe ]; then
    nur_hilfe=1
    continue
  fi
  anzahl=$((anzahl + 1))
  name=$(basename "$programm")
  for hilfe in -h --help; do
    aus=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$programm" "$hilfe" 2>/dev/null)
    code=$?
    if [ "$code" -ne 0 ] || ! grep -q "^Aufruf: $name" <<<"$aus"; then
      echo "FEHLER: $name $hilfe: Code $code, Ausgabe: $aus"
      fehler=1
    fi
  done
  aus=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$programm" --version 2>/dev/null)
  code=$?
  if [ "$code" -ne 0 ] || ! grep -Eq "^$name [0-9]+\.[0-9]+$" <<<"$aus"; then
    echo "FEHLER: $name --version: Code $code, Ausgabe: $aus"
    fehler=1
  fi
  ( ulimit -f 0; QT_QPA_PLATFORM=offscreen timeout 60 "$programm" --help >"$arbeit/hilfe.txt" 2>/dev/null )
  code=$?
  rm -f "$arbeit/hilfe.txt"
  if [ "$code" -eq $((128 + 25)) ]; then
    echo "FEHLER: $name unter einer Dateigrößengrenze: durch SIGXFSZ beendet"
    fehler=1
  fi
  [ "$nur_hilfe" -eq 1 ] && option_liste="" || option_liste="--unbekannt -x"
  for option in $option_liste; do
    QT_QPA_PLATFORM=offscreen timeout 60 "$programm" "$option" >/dev/null 2>"$arbeit.err" </dev/null
    code=$?
    if [ "$code" -eq 0 ] || ! grep -q "Unbekannte Option '$option'" "$arbeit.err"; then
      echo "FEHLER: $name $option: Code $code, Fehlerausgabe: $(cat "$arbeit.err")"
      fehler=1
    fi
  done
  if [ -n "$(ls -A "$arbeit")" ]; then
    echo "FEHLER: $name hat angelegt: $(ls -A "$arbeit")"
    rm -rf "${arbeit:?}"/* "${arbeit:?}"/.[!.]* 2>/dev/null
    fehler=1
  fi
done
rm -f "$arbeit.err"
[ "$fehler" -eq 0 ] && echo "$anzahl Programme antworten auf --help und --version, die Werkzeuge weisen unbekannte Optionen ab"
exit "$fehler"
