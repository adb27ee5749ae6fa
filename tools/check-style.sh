#!/usr/bin/env bash
# No CR, tabs or trailing blanks in sources, and clang-format clean.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files -co --exclude-standard -- '*.cpp' '*.h' 'CMakeLists.txt' '*.cmake' '*.sh' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
bad=0
for f in $files; do
    if grep -q $'\r' "$f"; then echo "CR in $f"; bad=1; fi
    if grep -q $'\t' "$f"; then echo "tab in $f"; bad=1; fi
    if grep -q '[[:blank:]]$' "$f"; then echo "trailing blank in $f"; bad=1; fi
done
cxx=$(echo "$files" | grep -E '\.(cpp|h)$' || true)
if [ -n "$cxx" ] && command -v clang-format >/dev/null; then
    clang-format --dry-run -Werror $cxx || bad=1
fi
[ $bad -eq 0 ] || { echo "style check failed (run: clang-format -i on the files above)"; exit 1; }
