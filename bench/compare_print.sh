#!/usr/bin/env bash
# Printing examples/lowpass7.cct to PDF (schematic, graph, 501-row table)
# with this tree and with an earlier commit, in one run: the earlier commit,
# 69e394d by default (the last whose pages were 600 dpi images), is exported
# with git archive into a folder of its own outside the tree (kept between
# runs) and its print_bench built there from this tree's bench source. Each
# benchmark runs in a process of its own, the two trees taking turns, so the
# peak memory figure is that of one print. Prints each figure beside the
# earlier one and the targets as the last lines.
#
#   bench/compare_print.sh [commit]      TARVO_PRINT_BASE_DIR=... to choose the folder
source "$(dirname "$0")/../tools/setup.sh"

BASE="${1:-69e394d}"
BASE_DIR="${TARVO_PRINT_BASE_DIR:-${TMPDIR:-/tmp}/tarvo-print-base-$BASE}"

tarvo_configure
tarvo_build print_bench >/dev/null
OURS="$BUILD_DIR/bench/print_bench"

if [ ! -x "$BASE_DIR/build/bench/print_bench" ]; then
    rm -rf "$BASE_DIR"
    mkdir -p "$BASE_DIR/src"
    git -C "$TARVO_ROOT" archive "$BASE" | tar -x -C "$BASE_DIR/src"
    cp "$TARVO_ROOT/bench/print_bench.cpp" "$BASE_DIR/src/bench/"
    grep -q print_bench "$BASE_DIR/src/bench/CMakeLists.txt" ||
        echo 'target_link_libraries(print_bench PRIVATE results_widgets)' >>"$BASE_DIR/src/bench/CMakeLists.txt"
    cmake -S "$BASE_DIR/src" -B "$BASE_DIR/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BASE_DIR/build" -j "${TARVO_JOBS:-4}" --target print_bench >/dev/null
fi
THEIRS="$BASE_DIR/build/bench/print_bench"

ROUNDS=3
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# One benchmark in a process of its own: "milliseconds KB MB" (real time per
# print, file size, peak memory rise of the first print).
run() {
    "$1" --benchmark_filter="^$2/" --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null |
        awk -F, -v name="$2" 'index($1, name) == 2 {
            t = $3; u = $5; gsub(/"/, "", u)
            ms = (u == "ns" ? t / 1e6 : u == "us" ? t / 1e3 : u == "ms" ? t : t * 1e3)
            print ms, $11, $12 }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

BENCHES=(BM_PrintSchematic BM_PrintGraph BM_PrintTable)
for r in $(seq 1 $ROUNDS); do
    for b in "${BENCHES[@]}"; do
        run "$THEIRS" "$b" >>"$WORK/theirs-$b"
        run "$OURS" "$b" >>"$WORK/ours-$b"
    done
done

# The median of one column (1 time, 2 size, 3 memory) of a result file.
col() { awk -v c="$2" '{ print $c }' "$1" | median; }

printf '%-18s %12s %12s %12s %12s %12s %12s\n' print "ms $BASE" "ms now" "KB $BASE" "KB now" "MB+ $BASE" "MB+ now"
for b in "${BENCHES[@]}"; do
    printf '%-18s %12.1f %12.1f %12.1f %12.1f %12.1f %12.1f\n' "${b#BM_}" \
        "$(col "$WORK/theirs-$b" 1)" "$(col "$WORK/ours-$b" 1)" \
        "$(col "$WORK/theirs-$b" 2)" "$(col "$WORK/ours-$b" 2)" \
        "$(col "$WORK/theirs-$b" 3)" "$(col "$WORK/ours-$b" 3)"
done

schematic_kb="$(col "$WORK/ours-BM_PrintSchematic" 2)"
table_kb="$(col "$WORK/ours-BM_PrintTable" 2)"
ratio="$(awk -v a="$(col "$WORK/ours-BM_PrintTable" 1)" -v b="$(col "$WORK/theirs-BM_PrintTable" 1)" \
    'BEGIN { printf "%.3f", a / b }')"
rise="$(cat "$WORK"/ours-* | awk '{ print $3 }' | sort -g | tail -1)"
echo "schematic ${schematic_kb} KB (target <= 100), table ${table_kb} KB (target <= 300)," \
    "table time ${ratio} of $BASE's (target <= 0.2), largest peak rise ${rise} MB (target <= 40)"
