#!/usr/bin/env bash
# ./test.sh  installs what is missing, builds, checks style and runs every test headless.
source "$(dirname "$0")/tools/setup.sh"
"$TARVO_ROOT/tools/check-style.sh"
tarvo_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "${TARVO_JOBS:-$(nproc)}" --timeout 300

# The core tests again under AddressSanitizer and UBSan (Debug keeps the index checks):
# the file readers meet damaged and over-sized input there.
ASAN_DIR="$TARVO_ROOT/build-asan"
cmake -S "$TARVO_ROOT" -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZE=ON -DTARVO_BENCH=OFF >/dev/null
cmake --build "$ASAN_DIR" -j "${TARVO_JOBS:-$(nproc)}" --target core_tests
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$ASAN_DIR/tests/core/core_tests" --gtest_brief=1

# A short libFuzzer run of the file readers over their corpus (clang only).
if command -v clang++ >/dev/null; then
    FUZZ_DIR="$TARVO_ROOT/build-fuzz"
    CC=clang CXX=clang++ cmake -S "$TARVO_ROOT" -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTARVO_FUZZ=ON -DTARVO_BENCH=OFF >/dev/null
    cmake --build "$FUZZ_DIR" -j "${TARVO_JOBS:-$(nproc)}" --target file_readers_fuzz
    fuzz_new="$(mktemp -d)"
    if ! "$FUZZ_DIR/tests/fuzz/file_readers_fuzz" -max_total_time=5 -max_len=20000 -artifact_prefix="$FUZZ_DIR/" \
        "$fuzz_new" "$TARVO_ROOT/tests/fuzz/corpus" >"$FUZZ_DIR/fuzz.log" 2>&1; then
        tail -40 "$FUZZ_DIR/fuzz.log"
        exit 1
    fi
    rm -rf "$fuzz_new"
fi
