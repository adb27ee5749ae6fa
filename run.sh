#!/usr/bin/env bash
# ./run.sh          builds and starts Tarvo99 (in examples/, so welcome.cct opens on a first run)
# ./run.sh vorpex1  builds and starts the mixing-product finder
# Only the program it starts is built, not the tests and benchmarks.
source "$(dirname "$0")/tools/setup.sh"
tarvo_configure
if [ "${1:-}" = "vorpex1" ]; then
    shift
    tarvo_build vorpex1
    exec "$BUILD_DIR/bin/vorpex1" "$@"
fi
tarvo_build tarvo99
cd "$TARVO_ROOT/examples"
exec "$BUILD_DIR/bin/tarvo99" "$@"
