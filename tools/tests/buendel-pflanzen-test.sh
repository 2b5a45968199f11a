#!/usr/bin/env bash
# The files of a bundle keep their helpers to themselves. Slips are planted
# into copies of three neighbours of korvat_common's bundle (common/Sperre.cpp
# comes before Str.cpp and Umgebung.cpp) and the bundle is compiled as the
# build compiles it (BUILD_DIR's compile_commands.json and the bundle's own
# text): a helper that is neither internal nor declared, or a warning switched
# off in one file and a cast the warning refuses in the next, do not compile;
# a helper in the file's own namespace of the same name as a neighbour's
# does. A test's helper in its file's namespace but outside the anonymous one
# does not compile either (common/tests/str_test.cpp with its program's
# flags). Then tools/check-buendel.py runs over a copy of common/ with each
# slip the compiler does not see planted (into Sperre.cpp unless the case
# names files), and must name the file planted last; each slip beside the
# variant that must still pass.
#   usage: buendel-pflanzen-test.sh SOURCE_DIR BUILD_DIR
set -u
src=$(cd "${1:?source folder}" && pwd) || exit 2
build=$(cd "${2:?build folder}" && pwd) || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
status=0
faelle=0

# case: FILE@TEXT, several joined by ;; (TEXT appended to the copy of FILE,
# with %b's escapes, or put before it as ^TEXT) | expected: 0 compiles or
# passes, 1 refused or named | the refusal's warning
pflanzen() {  # folder, plantings "file|text;file|text"
  local ordner=$1 rest=$2 eintrag datei text
  while [ -n "$rest" ]; do
    eintrag=${rest%%;;*}
    [ "$eintrag" = "$rest" ] && rest= || rest=${rest#*;;}
    datei=${eintrag%%|*}
    text=${eintrag#*|}
    mkdir -p "$(dirname "$ordner/$datei")"
    if [ "${text:0:1}" = "^" ]; then
      { printf '%b\n' "${text:1}"; cat "$ordner/$datei"; } > "$ordner/$datei.neu" && mv "$ordner/$datei.neu" "$ordner/$datei"
    else
      printf '\n%b\n' "$text" >> "$ordner/$datei"
    fi
  done
}

# Compiles a file with befehl, as the case (erwartet, warnung) expects;
# the compiler's words go to aus.txt beside it.
übersetzen() {  # file, what a failure names
  local got aus
  aus="$(dirname "$1")/aus.txt"
  "${befehl[@]}" -fsyntax-only "$1" > "$aus" 2>&1
  got=$([ $? -eq 0 ] && echo 0 || echo 1)
  if [ "$got" = 1 ] && [ -n "$warnung" ] && ! grep -q -- "$warnung" "$aus"; then
    got="refused for another reason than $warnung"
  fi
  if [ "$got" != "$erwartet" ]; then
    echo "FAIL: $2: $([ "$got" = 0 ] && echo compiles || { [ "$got" = 1 ] && echo refused || echo "$got"; })"
    grep -m5 error "$aus"
    return 1
  fi
}

# The cases, each in its folder: the bundle with its planted copies; the
# test's file; the check over a copy of common/.
bündel_fall() {  # planting, expected, warning, folder
  local pflanzung=$1 erwartet=$2 warnung=$3 ordner=$4
  mkdir -p "$ordner/kopie"
  cp "$src/common/Sperre.cpp" "$src/common/Str.cpp" "$src/common/Umgebung.cpp" "$ordner/kopie/"
  pflanzen "$ordner/kopie" "${pflanzung//@/|}"
  sed -E "s|^#include \"$src/common/(Sperre\|Str\|Umgebung)\.cpp\"$|#include \"$ordner/kopie/\1.cpp\"|" "$buendel" \
    > "$ordner/buendel.cxx"
  übersetzen "$ordner/buendel.cxx" "bundle with '$pflanzung'"
}
test_fall() {  # planting, expected, warning, folder
  local pflanzung=$1 erwartet=$2 warnung=$3 ordner=$4
  mkdir -p "$ordner/kopie"
  cp "$src/common/tests/str_test.cpp" "$ordner/kopie/"
  pflanzen "$ordner/kopie" "str_test.cpp|$pflanzung"
  übersetzen "$ordner/kopie/str_test.cpp" "str_test.cpp with '$pflanzung'"
}
prüf_fall() {  # planting, expected, folder
  local pflanzung=$1 erwartet=$2 ordner=$3 datei got
  mkdir -p "$ordner/baum/common"
  cp "$src"/common/*.h "$src/common/Sperre.cpp" "$src/common/Str.cpp" "$ordner/baum/common/"
  datei=Sperre.cpp
  case $pflanzung in
    *@*) pflanzen "$ordner/baum/common" "${pflanzung//@/|}"; datei=${pflanzung##*;;}; datei=${datei%%@*} ;;
    ?*) pflanzen "$ordner/baum/common" "Sperre.cpp|$pflanzung"; datei=Sperre.cpp ;;
  esac
  python3 "$src/tools/check-buendel.py" "$ordner/baum" > "$ordner/aus.txt" 2>&1
  got=$?
  if [ "$got" != "$erwartet" ] || { [ "$got" = 1 ] && ! grep -q "^common/$datei:" "$ordner/aus.txt"; }; then
    echo "FAIL: check-buendel with '$pflanzung': exit $got"
    head -5 "$ordner/aus.txt"
    return 1
  fi
}
. "$src/tools/tests/faelle.sh"

mapfile -t befehl < <(python3 "$src/tools/einheit_befehl.py" --buendel "$build/compile_commands.json" "$src/common/Str.cpp")
buendel=${befehl[-1]:-}
if [ "${#befehl[@]}" -lt 2 ] || [ "${buendel#*/Unity/}" = "$buendel" ]; then
  echo "common/Str.cpp is compiled alone in $build (KORVAT_BUENDEL=OFF): the compiler's cases are not run"
  befehl=()
else
  unset 'befehl[-1]'
  for f in Sperre Str Umgebung; do
    grep -qxF "#include \"$src/common/$f.cpp\"" "$buendel" || { echo "FAIL: $f.cpp is not in $buendel"; exit 1; }
  done
  while IFS='|' read -r pflanzung erwartet warnung; do
    [ -n "$erwartet" ] || continue
    faelle=$((faelle + 1))
    fall_starten bündel_fall "$pflanzung" "$erwartet" "$warnung"
  done <<'EOF_FAELLE'
|0
Sperre.cpp@int Find(QStringView s, const QString& what, qsizetype from1) { return s.indexOf(what, from1 - 1) + 1; }|1|Werror=missing-declarations
Sperre.cpp@namespace {\nnamespace hier {\n[[maybe_unused]] qsizetype Find(QStringView, QStringView, qsizetype) { return 0; }\n}\n}|0
Sperre.cpp@^#pragma GCC diagnostic ignored "-Wcast-qual";;Sperre.cpp@namespace {\nnamespace hier {\n[[maybe_unused]] int* Weg(const int* p) { return (int*)p; }\n}\n}|0
Sperre.cpp@^#pragma GCC diagnostic ignored "-Wcast-qual";;Umgebung.cpp@namespace {\nnamespace hier {\n[[maybe_unused]] int* Weg(const int* p) { return (int*)p; }\n}\n}|1|Werror=cast-qual
EOF_FAELLE
  mapfile -t befehl < <(python3 "$src/tools/einheit_befehl.py" "$build/compile_commands.json" "$src/common/tests/str_test.cpp")
  while IFS='|' read -r pflanzung erwartet warnung; do
    [ -n "$erwartet" ] || continue
    faelle=$((faelle + 1))
    fall_starten test_fall "$pflanzung" "$erwartet" "$warnung"
  done <<'EOF_FAELLE'
namespace str_test {\nQString Hilfe(QStringView s) { return s.toString(); }\n}|1|Werror=missing-declarations
namespace str_test {\nnamespace {\n[[maybe_unused]] QString Hilfe(QStringView s) { return s.toString(); }\n}\n}|0
EOF_FAELLE
fi

# The check reads the tree's sources; a copy of common/ with its headers.
while IFS='|' read -r pflanzung erwartet; do
  [ -n "$erwartet" ] || continue
  faelle=$((faelle + 1))
  fall_starten prüf_fall "$pflanzung" "$erwartet"
done <<'EOF_FAELLE'
|0
template <class T> T Doppelt(T x) { return x + x; }|1
static QString\nHilfe()\n{\n    return {};\n}|1
namespace {\nQString Str_Trim(const QString& s) { return s; }\n}|1
inline int Eins() { return 1; }|1
namespace Teil {\nint Zwei();\n}\nstatic int Drei() { return 3; }|1
#define ZWEI 2|1
#define ZWEI 2\n#undef ZWEI|0
using namespace Qt::StringLiterals;|1
using std::swap;|1
QString Str_Trim(const QString& text);\nQString Str_Trim(const QString& text)\n{\n    return text;\n}|1
QString Str_Trim(QStringView text);|1
namespace {\nnamespace hier {\nQString Str_Trim(const QString& text);\nQString Str_Trim(const QString& text) { return text; }\n}\n}|0
Sperre.cpp@^#include "common/Dateien.h";;Sperre.cpp@template <class T>\nQString Add_Backslash(T&& pfad)\n{\n    return pfad;\n}|1
Sperre.cpp@^#include "common/Dateien.h";;Sperre.cpp@inline QString Add_Backslash(const char* pfad) { return pfad; }|1
Sperre.cpp@^#include "common/Dateien.h";;Sperre.cpp@namespace {\nnamespace hier {\ninline QString Add_Backslash(const char* pfad) { return pfad; }\n}\n}|0
Neu.h@#pragma once\ntemplate <typename T>\nT Doppelt(const T& x);\n;;Sperre.cpp@^#include "common/Neu.h";;Sperre.cpp@template <typename T>\nT Doppelt(const T& wert)\n{\n    return wert + wert;\n}\ntemplate int Doppelt(const int&);|0
Neu.h@#pragma once\ntemplate <typename T>\nT Doppelt(const T& x);\n;;Sperre.cpp@^#include "common/Neu.h";;Sperre.cpp@template <typename T>\nT Doppelt(T wert)\n{\n    return wert + wert;\n}|1
Neu.h@#pragma once\n#define ZWEI 2|1
Neu.h@#pragma once\n#define KORVAT_ZWEI 2|0
#undef NDEBUG|1
#pragma pack(1)|1
#pragma GCC optimize("O0")|1
_Pragma("GCC visibility push(default)")|1
#pragma GCC diagnostic push\n#pragma GCC diagnostic ignored "-Wshadow"\n#pragma GCC diagnostic pop|0
#pragma GCC diagnostic pop\n#pragma GCC diagnostic ignored "-Wcast-qual"\n#pragma GCC diagnostic push|1
#pragma GCC diagnostic ignored "-Wcast-qual"|0
__attribute__((unused)) static int Drei() { return 3; }|1
[[deprecated("alt")]] static int Drei() { return 3; }|1
Sperre.cpp@^#include "common/Dateien.h";;Sperre.cpp@[[nodiscard("neu")]] inline QString Add_Backslash(const char* pfad) { return pfad; }|1
Sperre.cpp@^#include "common/Dateien.h";;Sperre.cpp@namespace {\nnamespace hier {\n[[nodiscard("neu")]] inline QString Add_Backslash(const char* pfad) { return pfad; }\n}\n}|0
#define ZWEI 2\n#ifdef NIE\n#undef ZWEI\n#endif|1
#ifdef NIE\n#define ZWEI 2\n#undef ZWEI\n#endif|0
Sperre.cpp@struct Hilfe {\n    int x;\n};\n;;Str.cpp@struct Hilfe {\n    int y;\n};|1
Sperre.cpp@namespace {\nnamespace hier {\nstruct Hilfe {\n    int x;\n};\n}\n}\n;;Str.cpp@namespace {\nnamespace hier {\nstruct Hilfe {\n    int y;\n};\n}\n}|0
tests/str_test.cpp@#include "common/Str.h"\nQString Str_Trim(QStringView s)\n{\n    return s.toString();\n}\nnamespace str_test {\n}|1
tests/str_test.cpp@#include "common/Str.h"\nnamespace str_test {\nnamespace {\n[[maybe_unused]] QString Trim(QStringView s) { return s.toString(); }\n}\n}|0
EOF_FAELLE
faelle_abwarten || status=1

if [ "$faelle" != 44 ] && [ "$faelle" != 37 ]; then
  echo "FAIL: $faelle cases ran"
  status=1
fi
exit $status
