#!/usr/bin/env bash
# The part of the one writer that the compiler cannot hold (what it holds:
# project/Projekt_Aenderung.h, beside Dokument_Schlüssel). Fails when
# - a window or a page model changes the records other than by a typed edit
#   through the document's Ändern: it takes the records in place
#   (Projekt_Dokument::Bearbeiten, or the tests' way to it,
#   testing/Dokument_Zugang.h) or runs an edit on them itself (a call of
#   Ausführen);
# - a window or a page model builds the project commands' surroundings,
#   which only the session makes (Projekt_Umfeld named other than by its
#   header, or the tests' way to them, testing/Umfeld_Zugang.h);
# - a window or a page model keeps the records writable beyond a call: a
#   Projekt& or Projekt* (not const) declared other than as a parameter;
# - any program code casts constness off the records (a const_cast to
#   Projekt or a *_Daten record, or of what Daten() gave).
#   usage: check-bearbeiten.sh SOURCE_DIR
# Looked at: every C and C++ source and header (whatever its extension) of
# the program; the first three rules outside the document with its edits
# (project/) and the session with the engine (calc/, whose recalculation
# writes its results into the records). Never: the test helpers (testing/),
# the benchmarks (bench/, which may measure the engine over the records
# alone), the tools (tools/) and the tests (tests/ folders).
# SOURCE_DIR/tools/bearbeiten-rest.txt names the files that have not yet
# become typed edits, one "COUNT PATH" a line: such a file may take the
# records in place or run an edit at most COUNT times, so the list only
# shrinks.
set -u
root=$(cd "${1:?source folder}" && pwd) || exit 2
rest="$root/tools/bearbeiten-rest.txt"
cd "$root" || exit 2
status=0

# The program's sources: outside the build, the helpers, benchmarks, tools
# and tests.
programm() {
  find . -type f -regextype posix-extended \
       -iregex '.*\.(c|cc|cp|cpp|cxx|c\+\+|h|hh|hp|hpp|hxx|h\+\+|ipp|inl|inc|tpp|tcc|txx|ixx|cppm|ccm|cxxm|mpp)' \
       -not -path './build*' -not -path './testing/*' -not -path './bench/*' -not -path './tools/*' \
       -not -path '*/tests/*' "$@" -print0
}
# Windows and page models: the program outside project/ and calc/.
fenster() { programm -not -path './project/*' -not -path './calc/*'; }

hits=$(fenster |
       xargs -0 -r grep -HoE '([.]|->)Bearbeiten[[:space:]]*\([[:space:]]*\)|Dokument_Zugang|([.]|->)Ausführen[[:space:]]*\(' 2>/dev/null |
       sed 's|^\./||; s|:.*||' | sort | uniq -c)
while read -r count file; do
  [ -n "$file" ] || continue
  allowed=0
  if [ -f "$rest" ]; then
    allowed=$(awk -v f="$file" '$2 == f { print $1 }' "$rest")
    allowed=${allowed:-0}
  fi
  if [ "$count" -gt "$allowed" ]; then
    echo "A window or page model changes the records itself (Bearbeiten(), Ausführen) instead of a typed edit through the document: $file ($count, allowed $allowed)"
    status=1
  fi
done <<< "$hits"

# Each further rule: the files' lines that break it ("FILE:LINE" on stdin),
# named one a line; false when there was one.
melden() {
  local text=$1 zeile gefunden=0
  while IFS= read -r zeile; do
    [ -n "$zeile" ] || continue
    echo "$text: ${zeile#./}"
    gefunden=1
  done
  [ "$gefunden" = 0 ]
}

fenster | xargs -0 -r grep -HnE \
    '(^|[^[:alnum:]_])(Projekt_Umfeld([^.[:alnum:]_]|$)|Umfeld_Zugang)' 2>/dev/null |
  cut -d: -f1,2 |
  melden "A window or page model builds the project commands' surroundings (Projekt_Umfeld, Umfeld_Zugang), which only the session makes" ||
  status=1

# A name as it follows a type: anything up to the next punctuation (names
# hold umlauts, which a character class would miss outside UTF-8).
name='[^][:space:];=(){}<>,&*.:-]+'
fenster | xargs -0 -r grep -HnoE \
    "(^|[^[:alnum:]_:])(const[[:space:]]+)?Projekt[[:space:]]*[&*]+([[:space:]]*const)?[[:space:]]*$name[[:space:]]*(;|=|\{)|reference_wrapper[[:space:]]*<[[:space:]]*Projekt[[:space:]]*>" \
    2>/dev/null |
  grep -vE ':[0-9]+:[^[:alnum:]_]?const[[:space:]]' |
  cut -d: -f1,2 | sort -u |
  melden "A window or page model keeps the records writable beyond a call (a Projekt& or Projekt* that is no parameter)" ||
  status=1

programm | xargs -0 -r grep -HnE \
    'const_cast[[:space:]]*<([^>]*[^[:alnum:]_>])?(Projekt|[[:alnum:]_]*_Daten)([^[:alnum:]_]|$)|const_cast[[:space:]]*<[^;]*Daten[[:space:]]*\(' 2>/dev/null |
  cut -d: -f1,2 |
  melden "Constness cast off the records (const_cast)" || status=1

exit $status
