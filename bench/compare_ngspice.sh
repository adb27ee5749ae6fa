#!/usr/bin/env bash
# Our 501-point sweeps of examples/ladder50.cct, examples/lowpass7.cct and the
# circuits off the ladder path (tests/support/SweepCircuits.h: the ladder bridged
# from every node k to k + 2, a 5 x 10 LC grid, a three-stage bipolar
# amplifier) against ngspice's AC analysis of the same circuits (the same
# elements, the transistor as its hybrid-pi, 50 ohm source and load, the same
# linear points), in one run: the two take turns for five rounds, so that
# whatever else the machine does falls on both alike. First both must give
# the same S21. A cascade of five S-parameter blocks, which ngspice has no
# element for, runs in the same rounds; with BASE_RUN_BENCH naming the
# run_bench of an earlier build, that build's runs take turns with ours and
# the last line gives the speed-up. Prints each round, the load time of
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
CIRCUITS=(ladder50 lowpass7 bridged50 grid5x10 bipolar3)
declare -A REPEATS=([ladder50]=100 [lowpass7]=400 [bridged50]=100 [grid5x10]=60 [bipolar3]=300)
declare -A BENCH=([ladder50]=BM_Ladder50/0 [lowpass7]=BM_LowPass7/0 [bridged50]=BM_Bridged50/0
    [grid5x10]=BM_Grid5x10/0 [bipolar3]=BM_Bipolar3/0)
# Ratios to ngspice's time: the ladders' as they were, the others' asked for.
declare -A TARGET=([ladder50]=0.26 [lowpass7]=0.13 [bridged50]=0.35 [grid5x10]=0.5 [bipolar3]=0.5)
CASCADE=BM_SCascade5/0
BASE="${BASE_RUN_BENCH:-}"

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

for c in "${CIRCUITS[@]}"; do
    "$DECK" "$c" time "${REPEATS[$c]}" >"$WORK/$c.cir"
    "$DECK" "$c" check "$WORK/$c.spice" >"$WORK/$c-check.cir"
    "$DECK" "$c" ours >"$WORK/$c.ours"
    ngspice -b "$WORK/$c-check.cir" >/dev/null 2>&1 || true
    # The same frequencies and the same S21 at every point (an amplifier's
    # relative to its gain).
    paste "$WORK/$c.ours" "$WORK/$c.spice" | awk -v c="$c" '
        function abs(x) { return x < 0 ? -x : x }
        { df = abs($1 - $4) / $1; g = sqrt($5 ^ 2 + $6 ^ 2); if (g < 1) g = 1
          d = sqrt(($2 - $5) ^ 2 + ($3 - $6) ^ 2) / g
          if (df > worstf) worstf = df; if (d > worst) { worst = d; at = $1 }
          if ((NR - 1) % 125 == 0) printf "%s S21 at %.6g Hz: ours %.15f%+.15fj, ngspice %.15f%+.15fj\n", c, $1, $2, $3, $5, $6 }
        END { printf "%s: %d points, largest S21 difference %.2g (at %.6g Hz)\n", c, NR, worst, at
              if (NR != 501 || worstf > 1e-12 || worst > 1e-9) { print c ": the results differ"; exit 1 } }'
done

for r in $(seq 1 $ROUNDS); do
    line="round $r:"
    for c in "${CIRCUITS[@]}"; do
        s=$(spice_ms $c)
        o=$(bench_ms "$BUILD_DIR/bench/run_bench" "${BENCH[$c]}")
        echo "$s" >>"$WORK/$c.spice-times"
        echo "$o" >>"$WORK/$c.our-times"
        line+=$(printf ' %s ours %.3f ms ngspice %.3f ms;' "$c" "$o" "$s")
    done
    o=$(bench_ms "$BUILD_DIR/bench/run_bench" $CASCADE)
    echo "$o" >>"$WORK/cascade.our-times"
    line+=$(printf ' scascade5 ours %.3f ms' "$o")
    if [ -n "$BASE" ]; then
        b=$(bench_ms "$BASE" $CASCADE)
        echo "$b" >>"$WORK/cascade.base-times"
        line+=$(printf ' before %.3f ms' "$b")
    fi
    echo "$line"
done

load=$(bench_ms "$BUILD_DIR/bench/file_bench" BM_LoadLadder50)
printf 'loading examples/ladder50.cct: %.3f ms (median; target at most 3 ms)\n' "$load"
summary="medians:"
for c in "${CIRCUITS[@]}"; do
    o=$(median <"$WORK/$c.our-times")
    s=$(median <"$WORK/$c.spice-times")
    summary+=$(printf ' %s ours %.3f ms, ngspice %.3f ms, ratio %.2f (target %s);' "$c" "$o" "$s" \
        "$(awk -v a="$o" -v b="$s" 'BEGIN { print a / b }')" "${TARGET[$c]}")
done
o=$(median <"$WORK/cascade.our-times")
if [ -n "$BASE" ]; then
    b=$(median <"$WORK/cascade.base-times")
    summary+=$(printf ' scascade5 ours %.3f ms, before %.3f ms, speed-up %.2f (target 2)' "$o" "$b" \
        "$(awk -v a="$o" -v b="$b" 'BEGIN { print b / a }')")
else
    summary+=$(printf ' scascade5 ours %.3f ms (target: half the time of the build before)' "$o")
fi
echo "$summary"
