#!/usr/bin/env bash
# ./test.sh  installs what is missing, builds, checks style and runs every test headless.
source "$(dirname "$0")/tools/setup.sh"
"$TARVO_ROOT/tools/check-style.sh"
# Every build here treats warnings as errors.
tarvo_configure -DTARVO_WERROR=ON
tarvo_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "${TARVO_JOBS:-$(nproc)}" --timeout 300

# clang-tidy's bugprone and performance checks (.clang-tidy) over the project's sources and
# headers, from the build's compile commands; a finding fails the run.
"$TARVO_ROOT/tools/check-tidy.sh" "$BUILD_DIR"

# The plain tests of core, simulation and results again under AddressSanitizer and UBSan
# (Debug keeps the index checks): the file readers meet damaged and over-sized input there,
# and the sweep and the charts extreme values.
ASAN_DIR="$TARVO_ROOT/build-asan"
cmake -S "$TARVO_ROOT" -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZE=ON -DTARVO_BENCH=OFF \
    -DTARVO_WERROR=ON >/dev/null
cmake --build "$ASAN_DIR" -j "${TARVO_JOBS:-$(nproc)}" --target core_tests simulation_tests results_tests
for t in core simulation results; do
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$ASAN_DIR/tests/$t/${t}_tests" --gtest_brief=1
done

# A short libFuzzer run of each file reader over its corpus, of the whole document
# route and of VORPEX1's reader (clang only). A 10-minute run of one reader by hand:
# TARVO_FUZZ_READER=citifile build-fuzz/tests/fuzz/file_readers_fuzz -max_total_time=600 \
#     -artifact_prefix=build-fuzz/ ...
if command -v clang++ >/dev/null; then
    FUZZ_DIR="$TARVO_ROOT/build-fuzz"
    CC=clang CXX=clang++ cmake -S "$TARVO_ROOT" -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTARVO_FUZZ=ON -DTARVO_BENCH=OFF -DTARVO_WERROR=ON >/dev/null
    cmake --build "$FUZZ_DIR" -j "${TARVO_JOBS:-$(nproc)}" --target file_readers_fuzz document_fuzz vorpex_config_fuzz
    corpus="$TARVO_ROOT/tests/fuzz/corpus"
    fuzz() { # reader, target, seconds, corpus folder
        local fuzz_new
        fuzz_new="$(mktemp -d)"
        if ! TARVO_FUZZ_READER="$1" "$FUZZ_DIR/tests/fuzz/$2" -max_total_time="$3" -max_len=20000 \
            -artifact_prefix="$FUZZ_DIR/" "$fuzz_new" "$corpus/$4" >"$FUZZ_DIR/fuzz.log" 2>&1; then
            tail -40 "$FUZZ_DIR/fuzz.log"
            exit 1
        fi
        rm -rf "$fuzz_new"
    }
    for reader in schematic config touchstone citifile; do
        fuzz "$reader" file_readers_fuzz 2 "$reader"
    done
    fuzz "" document_fuzz 3 schematic
    fuzz "" vorpex_config_fuzz 2 vorpex
fi
