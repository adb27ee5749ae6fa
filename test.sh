#!/usr/bin/env bash
# ./test.sh  installs what is missing, builds, checks style and runs every test headless.
source "$(dirname "$0")/tools/setup.sh"
"$TARVO_ROOT/tools/check-style.sh"
tarvo_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" --timeout 300
