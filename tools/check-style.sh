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
# Each version of clang-format formats a little differently: the sources follow this one.
needed=14
formatter=""
for candidate in "clang-format-$needed" clang-format; do
    if command -v "$candidate" >/dev/null &&
        "$candidate" --version | grep -qE "clang-format version $needed\."; then
        formatter="$candidate"
        break
    fi
done
if [ -z "$formatter" ]; then
    echo "style check needs clang-format $needed (Debian: apt-get install clang-format-$needed);" \
        "found: $(clang-format --version 2>/dev/null || echo none)"
    exit 1
fi
cxx=$(echo "$files" | grep -E '\.(cpp|h)$' || true)
if [ -n "$cxx" ]; then
    "$formatter" --dry-run -Werror $cxx || bad=1
fi
[ $bad -eq 0 ] || { echo "style check failed (run: $formatter -i on the files above)"; exit 1; }
