#!/usr/bin/env bash
# The one writer. The records (Projekt, project/Projekt.h, and every type of
# project/ it holds: the *_Daten structures, Deponie_Parameter,
# Rohrtyp_Tabelle, ..., with their bases) have one writer: the document's
# Ändern, which runs an edit (Projekt_Änderung, project/Projekt_Aenderung.h)
# under the session's busy guard and hands it the records for the length of
# its call. The windows' typed edits, the project commands and the session's
# recalculation are such edits; everyone else reads the records
# (Projekt_Dokument::Daten).
#
# What the compiler holds: Ausführen takes a Dokument_Schlüssel, which only
# the document makes (tests and benchmarks through testing/Dokument_Zugang.h);
# the records in place (Bearbeiten) are private, and the document has no
# other friend; the commands' surroundings (project/Projekt_Umfeld.h) and the
# session hold the records only to read and write them only through the
# document's Ändern (Projekt_Umfeld::Schreiben), and the surroundings reach
# of the document only the lock and two signals, by a key only they make
# (Umfeld_Schlüssel); the program is compiled with -Werror=cast-qual, so no
# C-style cast takes constness off. An accessor added to the session or the
# surroundings that hands the records out writable, or a friend added to the
# session that writes through what it holds, does not compile
# (tools/tests/schreiber-kompilat-test.sh plants each);
# project/tests/projekt_dokument_test.cpp and calc/tests/projekt_sitzung_test.cpp
# state the read-only surfaces where they compile.
#
# What this check holds, reading every unit of the program as clang does
# (tools/check-bearbeiten-ast.py over the build's compile_commands.json),
# each whole and in both configurations, with NDEBUG and QT_NO_DEBUG and
# without them, and judging a type by its canonical form (the planted cases
# spell it through an alias, a macro, decltype, a template of one's own,
# several declarators and line breaks), fails when
# - a window or a page model (the program outside project/) changes the
#   records other than by a typed edit through the document: it runs an
#   edit's Ausführen itself, or names the tests' way in (Dokument_Zugang);
# - a window or a page model names the commands' surroundings
#   (Projekt_Umfeld, Umfeld_Zugang), which only the session makes; any
#   program code, project/ too, names the tests' ways in;
# - a window or a page model keeps the records writable beyond a call: a
#   field, a global, a static or a lambda's capture whose type reaches a
#   record or a part of one that is not const, through pointers, an alias, a
#   span, a unique_ptr with any deleter, a reference_wrapper, an optional, a
#   container, a std::function that takes one, a pointer template of one's
#   own, a class of the program that holds one in a field or a base, public
#   or not (a handle declared in project/), a base of a record wherever it is
#   declared; the whole records so in any variable that is no parameter
#   (the session's too);
# - a window or a page model takes a writable pointer or reference into the
#   records, of the whole records or of a part of them, however it reaches
#   the place (a field, a record's accessor, an element, a structured
#   binding, a reference bound to it) and however it takes it (&,
#   std::addressof, std::ref, a place's data(), a reference member bound to
#   it, a lambda that captures such a reference), or, in a unit that names
#   the records, the address of a part of the records' kind (an int, a text)
#   that it was lent by reference and keeps (not one it hands on to a call);
# - a window or a page model hands the records writable to what does not
#   show them: std::bind, or a constructor, an assignment or an emplace of a
#   type that does not show the records (a std::any, a std::function, a
#   span of characters, a reference_wrapper of a text), given a writable
#   pointer or iterator into them or a place of them by reference;
# - the document, the commands' surroundings or the session hand the records
#   out writable on their public surface: a member that returns them or a
#   part of them so, or gives them through a parameter;
# - a record, or a class of the program a record holds by value (a template
#   of common/), has a mutable member, which anyone could write through the
#   const records the document hands out;
# - a file of project/ declares a global, static or inline variable that is
#   or reaches a record not const (state beside the one document);
# - it names what the document keeps private (a member pointer to
#   Bearbeiten, say), or the document, its keys, the commands' surroundings
#   or the session has a friend beyond those named in the check;
# - any program code has a const_cast, whatever it casts (a record, a field
#   read through a const reference, a template's argument, a character), in
#   whatever file it stands (a header, an included .def), or a C-style cast
#   that takes constness off the records;
# - any program code calls a Qt value's data_ptr(), which writes behind its
#   copy on write into the text a copy shares with the records;
# - any program code includes a header of a tests/ folder, or of testing/
#   (the window galleries aside, which render the windows on the tests'
#   data through it).
# calc/ counts as a window but for the holders the check names, each by the
# file that declares it and its name (the engine's state and its runs over a
# section or a manhole), so that a page's helper placed there, or named like
# one of them, is held to a page's rules.
#
# The build's preprocessor gives each unit's program lines (its own and
# those of the program's headers it includes, every body, macros expanded)
# in both configurations first. Where they name nothing a rule looks at (no
# record, const_cast, data_ptr, way in of the tests, document, surroundings
# or session) and include no header of the tests, nothing in them can break
# a rule and clang does not read them; where they are alike in both, clang
# reads them once, as it would be given the same code twice.
#
# What it cannot see, and what a reviewer looks for instead:
# - code the compiler does not read in either configuration (a header no
#   unit of the program includes, a branch on a platform, a Qt version or a
#   library the build did not find): the text rules below look at it, by
#   pattern; a reviewer reads such branches as he reads a header;
# - writes through memcpy or a pointer laundered through an integer or a
#   void* taken elsewhere (the check fails the address's taking in a window,
#   not a write through an address it did not see taken): a reviewer looks
#   at every reinterpret_cast and memcpy of a window's edit;
# - a helper that keeps a part of the records it was lent by reference
#   (an int&, a QString&) other than by taking its address, or by its
#   address in a unit that names no record (a helper of common/): the
#   parameter's type is no record's, so a reference member bound to it, a
#   lambda capturing it and kept, a std::ref of it kept are not told from a
#   helper's ordinary work. A reviewer looks at every function of a window
#   with a non-const reference parameter that keeps anything beyond its
#   call;
# - the test helpers (testing/), the benchmarks (bench/), the tools (tools/)
#   and the tests (tests/ folders), which may take the records in place.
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

programm | xargs -0 -r grep -HnE '(^|[^[:alnum:]_])const_cast[[:space:]]*<' 2>/dev/null |
  cut -d: -f1,2 |
  melden "A const_cast in the program, which takes constness off whatever it casts" || status=1

# The window galleries render the windows on the tests' data, through the
# test helpers: they may include testing/.
programm | xargs -0 -r grep -HnE \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](([^">]*/)?tests|testing)/' 2>/dev/null |
  grep -vE '^(\./)?([^:]*/)?gallery/[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]testing/' |
  cut -d: -f1,2 |
  melden "The program includes a header of the tests or the test helpers" || status=1

# The rules as clang reads the program; the text rules above name some of
# the same places again. KORVAT_BEARBEITEN_NUR_TEXT=1: the text rules alone
# (the sanitizer build, whose sources the normal build has read).
if [ "${KORVAT_BEARBEITEN_NUR_TEXT:-0}" = 0 ]; then
  "$werkzeuge/check-bearbeiten-ast.py" "$root" "$datenbank" $jobs || status=1
fi

exit $status
