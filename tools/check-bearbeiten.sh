#!/usr/bin/env bash
# The one writer. The records (Projekt, project/Projekt.h, and every type of
# project/ it holds: the *_Daten structures, Deponie_Parameter,
# Rohrtyp_Tabelle, ...) have one writer: typed edits (Projekt_Änderung,
# project/Projekt_Aenderung.h) run by the document's Ändern under the
# session's busy guard, and the session's project commands and
# recalculation. Everyone else reads them (Projekt_Dokument::Daten).
#
# What the compiler holds: Ausführen takes a Dokument_Schlüssel, which only
# the document makes (tests and benchmarks through testing/Dokument_Zugang.h);
# the records the document hands out are const, and the program is compiled
# with -Werror=cast-qual, so no C-style cast takes that off; the records in
# place (Bearbeiten) are private; only the session makes the commands'
# surroundings, the other holder of the records (project/Projekt_Umfeld.h).
# What the compiler can state of the document's surface is pinned where it
# compiles (project/tests/projekt_dokument_test.cpp).
#
# What this check holds, reading the program as clang does
# (tools/check-bearbeiten-ast.py over the build's compile_commands.json),
# judging a type by its canonical form, whatever alias, macro, template,
# declarator or line break spells it, fails when
# - a window or a page model (the program outside project/) changes the
#   records other than by a typed edit through the document: it runs an
#   edit's Ausführen itself, or names the tests' way in (Dokument_Zugang);
# - a window or a page model names the commands' surroundings
#   (Projekt_Umfeld, Umfeld_Zugang), which only the session makes;
# - a window or a page model keeps the records writable beyond a call: a
#   field, a global, a static or a lambda's capture whose type reaches a
#   record or a part of one that is not const, through pointers,
#   references, arrays, a span, a smart pointer, a reference_wrapper, an
#   optional, a container, a std::function that takes or gives one, any
#   template's argument that the template holds behind a pointer (a pointer
#   template of one's own), or a public field of the program's own class;
#   the whole records so in any variable that is no parameter; a pointer or
#   reference to a record's field however it is taken (&, std::addressof,
#   std::ref, & of a reference bound to the field, a reference member bound
#   to it, a lambda that captures such a reference). A copy of a record (a
#   value, a container of values) is the holder's own and passes;
# - the document's public surface hands the records out writable: a member
#   of Projekt_Dokument that returns them or a part of them so, or gives
#   them through a parameter (a pointer to fill, a function it calls);
# - a record has a mutable member, which anyone could write through the
#   const records the document hands out;
# - a file of project/ declares a global, static or inline variable that is
#   or reaches a record not const (state beside the one document);
# - it names what the document keeps private (a member pointer to
#   Bearbeiten, say), or Projekt_Dokument, Dokument_Schlüssel or
#   Projekt_Umfeld has a friend beyond those named in the check;
# - any program code casts constness off the records or off what it read
#   through them (a const_cast to a type that reaches a record not const,
#   of what reads them, a C-style cast), in whatever file it stands (a
#   header, an included .def);
# - any program code includes a header of a tests/ folder (which this check
#   does not read; the build's dependencies name it in every unit).
# calc/ counts as a window but for the holders the check names, each by the
# file that declares it and its name (the session, the engine's state and
# its runs over a section or a manhole), so that a page's helper placed
# there, or named like one of them, is held to a page's rules.
#
# What it cannot see: code the compiler does not read (a header no unit of
# the program includes, a branch the preprocessor leaves out), which only the
# text rules below look at, by pattern; writes through memcpy or a pointer
# laundered through an integer or void*; a field passed to a function by
# reference and kept by it (the function's own reference parameter is no
# record); and the test helpers (testing/), the benchmarks (bench/), the
# tools (tools/) and the tests (tests/ folders), which may take the records
# in place.
#   usage: check-bearbeiten.sh SOURCE_DIR COMPILE_COMMANDS [JOBS]
set -u
werkzeuge=$(cd "$(dirname "$0")" && pwd) || exit 2
root=$(cd "${1:?source folder}" && pwd) || exit 2
datenbank=${2:?compile_commands.json of a build}
jobs=${3:-}
cd "$root" || exit 2
status=0

# The text rules: every C and C++ source and header of the program, also
# those no unit includes.
programm() {
  find . -type f -regextype posix-extended \
       -iregex '.*\.(c|cc|cp|cpp|cxx|c\+\+|h|hh|hp|hpp|hxx|h\+\+|ipp|inl|inc|tpp|tcc|txx|ixx|cppm|ccm|cxxm|mpp|def)' \
       -not -path './build*' -not -path './testing/*' -not -path './bench/*' -not -path './tools/*' \
       -not -path '*/tests/*' "$@" -print0
}
fenster() { programm -not -path './project/*' "$@"; }
ausser_sitzung() { fenster -not -path './calc/Projekt_Sitzung.*' "$@"; }

# Each rule: the files' lines that break it ("FILE:LINE" on stdin), named
# one a line; false when there was one.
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
    '([.]|->)Bearbeiten[[:space:]]*\([[:space:]]*\)|Dokument_Zugang|([.]|->)Ausführen[[:space:]]*\(' 2>/dev/null |
  cut -d: -f1,2 |
  melden "A window or page model changes the records itself (Bearbeiten(), Ausführen) instead of a typed edit through the document" ||
  status=1

ausser_sitzung | xargs -0 -r grep -HnE \
    '(^|[^[:alnum:]_])(Projekt_Umfeld([^.[:alnum:]_]|$)|Umfeld_Zugang)' 2>/dev/null |
  cut -d: -f1,2 |
  melden "A window or page model builds the project commands' surroundings (Projekt_Umfeld, Umfeld_Zugang), which only the session makes" ||
  status=1

# A name as it follows a type: anything up to the next punctuation (names
# hold umlauts, which a character class would miss outside UTF-8).
name='[^][:space:];=(){}<>,&*.:-]+'
fenster -not -path './calc/*' | xargs -0 -r grep -HnoE \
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

programm | xargs -0 -r grep -HnE \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*/)?tests/' 2>/dev/null |
  cut -d: -f1,2 |
  melden "The program includes a header of the tests" || status=1

# The rules as clang reads the program; the text rules above name some of
# the same places again. KORVAT_BEARBEITEN_NUR_TEXT=1: the text rules alone
# (the sanitizer build, whose sources the normal build has read).
if [ "${KORVAT_BEARBEITEN_NUR_TEXT:-0}" = 0 ]; then
  "$werkzeuge/check-bearbeiten-ast.py" "$root" "$datenbank" $jobs || status=1
fi

exit $status
