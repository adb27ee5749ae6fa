#!/usr/bin/env bash
# tools/check-tidy.sh [BUILD_DIR]  clang-tidy over the project's own sources and headers, with the
# checks of .clang-tidy; any finding fails. Reads BUILD_DIR/compile_commands.json (build/ by default),
# so the build has run: the generated moc files must exist, though they are not checked themselves.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
# Each version of clang-tidy knows other checks: the sources follow this one.
needed=14
if ! command -v "clang-tidy-$needed" >/dev/null || ! command -v "run-clang-tidy-$needed" >/dev/null; then
    echo "static analysis skipped: needs clang-tidy $needed (Debian: apt-get install clang-tidy-$needed)"
    exit 0
fi
# The source folders of the project; build folders and what they generate stay out.
escaped="$(printf '%s' "$root" | sed 's/[][\.*^$(){}?+|]/\\&/g')"
sources="^$escaped/(platform|core|simulation|results|editor|design|mixfinder|tests|bench)/"
log="$build/clang-tidy.log"
if ! "run-clang-tidy-$needed" -clang-tidy-binary "clang-tidy-$needed" -p "$build" -quiet \
    -j "${TARVO_JOBS:-$(nproc)}" -header-filter "$sources" "$sources" >"$log" 2>&1; then
    # The findings without the per-file chatter.
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -vE "^clang-tidy-$needed |warnings? (and [0-9]+ errors? )?generated\.$"
    echo "static analysis failed: fix the findings above or mark a deliberate one with // NOLINT(check): reason"
    exit 1
fi
