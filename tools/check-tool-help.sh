#!/usr/bin/env bash
# Every program of the suite but korvat1610 answers -h and --help with its
# usage on standard output and exit code 0, and refuses an option it does
# not know with a code other than 0, never taking it for a file or folder
# name: nothing appears in the folder it runs in. Under a file size limit
# its usage, written into a file, fails as a write: no program is ended by
# SIGXFSZ (code 153), which every program of the build ignores.
#   check-tool-help.sh PROGRAM...
set -u
fehler=0
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit" || exit 1
for programm in "$@"; do
  name=$(basename "$programm")
  for hilfe in -h --help; do
    aus=$(QT_QPA_PLATFORM=offscreen timeout 60 "$programm" "$hilfe" 2>/dev/null)
    code=$?
    if [ "$code" -ne 0 ] || ! grep -q "^Aufruf: $name" <<<"$aus"; then
      echo "FEHLER: $name $hilfe: Code $code, Ausgabe: $aus"
      fehler=1
    fi
  done
  ( ulimit -f 0; QT_QPA_PLATFORM=offscreen timeout 60 "$programm" --help >"$arbeit/hilfe.txt" 2>/dev/null )
  code=$?
  rm -f "$arbeit/hilfe.txt"
  if [ "$code" -eq $((128 + 25)) ]; then
    echo "FEHLER: $name unter einer Dateigrößengrenze: durch SIGXFSZ beendet"
    fehler=1
  fi
  for option in --unbekannt -x; do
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
[ "$fehler" -eq 0 ] && echo "$# Programme antworten auf --help und weisen unbekannte Optionen ab"
exit "$fehler"
