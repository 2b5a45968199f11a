#!/usr/bin/env bash
# Fails when headless code can reach Qt Widgets or Qt Print Support: code
# outside widgets/ subfolders and GUI targets, which the batch run (-CALC) and
# the command-line tools need without a display.
#   usage: check-headless.sh SOURCE_DIR BUILD_DIR
# Three checks, from what the build wrote (cmake/Korvat.cmake,
# korvat_headless_check):
#  - links: the link closure of every headless library and program holds no
#    Qt6::Widgets, no Qt6::PrintSupport and no library that links them
#    (headless_links.txt);
#  - programs: no built headless program or shared library needs
#    libQt6Widgets or libQt6PrintSupport (headless_programs.txt, readelf);
#  - includes: no headless source includes a header of either module
#    (headless_widget_headers.txt).
set -u
root=${1:?source folder}
build=${2:?build folder}
links="$build/headless_links.txt"
programs="$build/headless_programs.txt"
headers="$build/headless_widget_headers.txt"
for f in "$links" "$programs" "$headers"; do
  if [ ! -f "$f" ]; then echo "check-headless: $f is missing (configure the build first)"; exit 2; fi
done
status=0

bad=$(grep -E '(^|[ ;])Qt6::(Widgets|PrintSupport)(;|$)' "$links")
if [ -n "$bad" ]; then
  echo "Headless targets link Qt Widgets or Qt Print Support:"
  echo "$bad" | sed 's/:.*//' | sed 's/^/  /'
  status=1
fi

while IFS= read -r file; do
  [ -n "$file" ] && [ -f "$file" ] || continue
  if readelf -d "$file" 2>/dev/null | grep -E 'NEEDED.*libQt6(Widgets|PrintSupport)' >/dev/null; then
    echo "Headless program needs Qt Widgets or Qt Print Support: $file"
    status=1
  fi
done < "$programs"

cd "$root" || exit 2
names=$(grep -v '^$' "$headers" | sed 's/[.]/[.]/g' | paste -sd'|')
pattern="#[[:space:]]*include[[:space:]]*[<\"]((QtWidgets|QtPrintSupport)[/>\"]|($names)[>\"])"
hits=$(grep -rnE "$pattern" platform common project calc quantities print export links app gridview grid editor setup \
         --include='*.h' --include='*.cpp' 2>/dev/null | grep -v '/widgets/' | grep -v '/tests/' | grep -v '^app/main/')
if [ -n "$hits" ]; then
  echo "Headless code includes Qt Widgets or Qt Print Support:"
  echo "$hits"
  status=1
fi
exit $status
