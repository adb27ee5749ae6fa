#!/usr/bin/env bash
# Our 501-point sweeps of examples/ladder50.cct and examples/lowpass7.cct
# against ngspice's AC analysis of the same circuits (the same elements, 50 ohm
# source and load, the same linear points), in one run: the two take turns for
# five rounds, so that whatever else the machine does falls on both alike.
# First both must give the same S21. Prints each round, the load time of
# examples/ladder50.cct, and the medians and ratios as the last line.
#
# Our time is the benchmark's median CPU time of a whole run; ngspice's is the
# analysis time it adds up over many repeats of the analysis in one session.
# ngspice is installed here when missing: the tests and the builds need it not.
source "$(dirname "$0")/../tools/setup.sh"
tarvo_install_bench

tarvo_configure
tarvo_build run_bench file_bench spice_deck >/dev/null
DECK="$BUILD_DIR/bench/spice_deck"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

ROUNDS=5
declare -A REPEATS=([ladder50]=100 [lowpass7]=400)
declare -A BENCH=([ladder50]=BM_Ladder50/0 [lowpass7]=BM_LowPass7/0)

# The median CPU time of a benchmark in milliseconds.
bench_ms() {
    "$1" --benchmark_filter="^$2\$" --benchmark_repetitions=9 --benchmark_min_time=0.05 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, -v name="\"$2_median\"" '$1 == name {
            f = $4; u = $5; gsub(/"/, "", u)
            print (u == "ns" ? f / 1e6 : u == "us" ? f / 1e3 : u == "ms" ? f : f * 1e3) }'
}

# ngspice's analysis time per analysis in milliseconds. Its batch mode ends
# with status 1 when a deck has no print lines.
spice_ms() {
    { ngspice -b "$WORK/$1.cir" 2>/dev/null || true; } |
        awk -v n="${REPEATS[$1]}" '/Total analysis time/ { print $NF * 1000 / n }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

for c in ladder50 lowpass7; do
    "$DECK" "$c" time "${REPEATS[$c]}" >"$WORK/$c.cir"
    "$DECK" "$c" check "$WORK/$c.spice" >"$WORK/$c-check.cir"
    "$DECK" "$c" ours >"$WORK/$c.ours"
    ngspice -b "$WORK/$c-check.cir" >/dev/null 2>&1 || true
    # The same frequencies and the same S21 at every point.
    paste "$WORK/$c.ours" "$WORK/$c.spice" | awk -v c="$c" '
        function abs(x) { return x < 0 ? -x : x }
        { df = abs($1 - $4) / $1; d = sqrt(($2 - $5) ^ 2 + ($3 - $6) ^ 2)
          if (df > worstf) worstf = df; if (d > worst) { worst = d; at = $1 }
          if ((NR - 1) % 125 == 0) printf "%s S21 at %.6g Hz: ours %.15f%+.15fj, ngspice %.15f%+.15fj\n", c, $1, $2, $3, $5, $6 }
        END { printf "%s: %d points, largest S21 difference %.2g (at %.6g Hz)\n", c, NR, worst, at
              if (NR != 501 || worstf > 1e-12 || worst > 1e-9) { print c ": the results differ"; exit 1 } }'
done

for r in $(seq 1 $ROUNDS); do
    line="round $r:"
    for c in ladder50 lowpass7; do
        s=$(spice_ms $c)
        o=$(bench_ms "$BUILD_DIR/bench/run_bench" "${BENCH[$c]}")
        echo "$s" >>"$WORK/$c.spice-times"
        echo "$o" >>"$WORK/$c.our-times"
        line+=$(printf ' %s ours %.3f ms ngspice %.3f ms;' "$c" "$o" "$s")
    done
    echo "$line"
done

load=$(bench_ms "$BUILD_DIR/bench/file_bench" BM_LoadLadder50)
printf 'loading examples/ladder50.cct: %.3f ms (median; target at most 3 ms)\n' "$load"
summary="medians:"
for c in ladder50 lowpass7; do
    o=$(median <"$WORK/$c.our-times")
    s=$(median <"$WORK/$c.spice-times")
    target=$([ $c = ladder50 ] && echo 0.35 || echo 0.2)
    summary+=$(printf ' %s ours %.3f ms, ngspice %.3f ms, ratio %.2f (target %s);' "$c" "$o" "$s" \
        "$(awk -v a="$o" -v b="$s" 'BEGIN { print a / b }')" "$target")
done
echo "${summary%;}"
