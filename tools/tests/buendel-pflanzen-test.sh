#!/usr/bin/env bash
# The files of a bundle keep their helpers to themselves. Slips are planted
# into copies of three neighbours of korvat_common's bundle (common/Sperre.cpp
# comes before Str.cpp and Umgebung.cpp) and the bundle is compiled as the
# build compiles it (BUILD_DIR's compile_commands.json and the bundle's own
# text): a helper that is neither internal nor declared, or a warning switched
# off in one file and a cast the warning refuses in the next, do not compile;
# a helper in the file's own namespace of the same name as a neighbour's
# does. Then tools/check-buendel.py runs over a copy of common/ with each slip
# the compiler does not see planted into Sperre.cpp, and must name it.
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
    if [ "${text:0:1}" = "^" ]; then
      { printf '%b\n' "${text:1}"; cat "$ordner/$datei"; } > "$work/neu" && mv "$work/neu" "$ordner/$datei"
    else
      printf '\n%b\n' "$text" >> "$ordner/$datei"
    fi
  done
}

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
    rm -rf "$work/kopie" && mkdir -p "$work/kopie"
    cp "$src/common/Sperre.cpp" "$src/common/Str.cpp" "$src/common/Umgebung.cpp" "$work/kopie/"
    pflanzen "$work/kopie" "${pflanzung//@/|}"
    sed -E "s|^#include \"$src/common/(Sperre\|Str\|Umgebung)\.cpp\"$|#include \"$work/kopie/\1.cpp\"|" "$buendel" \
      > "$work/buendel.cxx"
    "${befehl[@]}" -fsyntax-only "$work/buendel.cxx" > "$work/aus.txt" 2>&1
    got=$([ $? -eq 0 ] && echo 0 || echo 1)
    if [ "$got" = 1 ] && [ -n "$warnung" ] && ! grep -q -- "$warnung" "$work/aus.txt"; then
      got="refused for another reason than $warnung"
    fi
    if [ "$got" != "$erwartet" ]; then
      echo "FAIL: bundle with '$pflanzung': $([ "$got" = 0 ] && echo compiles || { [ "$got" = 1 ] && echo refused || echo "$got"; })"
      grep -m5 error "$work/aus.txt"
      status=1
    fi
  done <<'EOF_FAELLE'
|0
Sperre.cpp@int Find(QStringView s, const QString& what, qsizetype from1) { return s.indexOf(what, from1 - 1) + 1; }|1|Werror=missing-declarations
Sperre.cpp@namespace {\nnamespace hier {\n[[maybe_unused]] qsizetype Find(QStringView, QStringView, qsizetype) { return 0; }\n}\n}|0
Sperre.cpp@^#pragma GCC diagnostic ignored "-Wcast-qual";;Sperre.cpp@namespace {\nnamespace hier {\n[[maybe_unused]] int* Weg(const int* p) { return (int*)p; }\n}\n}|0
Sperre.cpp@^#pragma GCC diagnostic ignored "-Wcast-qual";;Umgebung.cpp@namespace {\nnamespace hier {\n[[maybe_unused]] int* Weg(const int* p) { return (int*)p; }\n}\n}|1|Werror=cast-qual
EOF_FAELLE
fi

# The check reads the tree's sources; a copy of common/ with its headers.
while IFS='|' read -r pflanzung erwartet; do
  [ -n "$erwartet" ] || continue
  faelle=$((faelle + 1))
  rm -rf "$work/baum" && mkdir -p "$work/baum/common"
  cp "$src"/common/*.h "$src/common/Sperre.cpp" "$src/common/Str.cpp" "$work/baum/common/"
  [ -z "$pflanzung" ] || pflanzen "$work/baum/common" "Sperre.cpp|$pflanzung"
  python3 "$src/tools/check-buendel.py" "$work/baum" > "$work/aus.txt" 2>&1
  got=$?
  if [ "$got" != "$erwartet" ] || { [ "$got" = 1 ] && ! grep -q "^common/Sperre.cpp:" "$work/aus.txt"; }; then
    echo "FAIL: check-buendel with '$pflanzung': exit $got"
    head -5 "$work/aus.txt"
    status=1
  fi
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
QString Str_Trim(QStringView text);|0
EOF_FAELLE

if [ "$faelle" != 16 ] && [ "$faelle" != 11 ]; then
  echo "FAIL: $faelle cases ran"
  status=1
fi
exit $status
