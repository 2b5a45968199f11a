#!/usr/bin/env bash
# tools/check-format.sh SOURCE_DIR: every C++ source and header of the tree
# stands as the repository's .clang-format lays it out (the checks' planted
# trees under tools/ keep the layout their checks read).
# The layout differs between clang-format's major versions, so the check runs
# only with the one Debian's packages give (tools/install-deps.sh installs it)
# and skips (77) with another one or none, saying which it found.
set -euo pipefail
src=$1
version=14
fmt=$(command -v clang-format-$version || command -v clang-format || true)
if [ -z "$fmt" ]; then
  echo "check-format: no clang-format: skipped" >&2; exit 77; fi
if ! "$fmt" --version | grep -q "version $version\."; then
  echo "check-format: $("$fmt" --version) is not version $version: skipped" >&2; exit 77; fi
cd "$src"
# The tree's own list where it is a clone, else every file below it.
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' ':!:tools/**')
else
  mapfile -d '' files < <(find . \( -path ./tools -o -name 'build*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
status=0
printf '%s\0' "${files[@]}" | xargs -0 -n 64 "$fmt" --dry-run -Werror --style=file || status=1
if [ $status -ne 0 ]; then
  echo "check-format: the files above differ from .clang-format: run clang-format -i on them (twice where comments align)" >&2; fi
exit $status
