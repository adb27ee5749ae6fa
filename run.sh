#!/usr/bin/env bash
# ./run.sh          builds and starts Tarvo99 (in examples/, so welcome.cct opens on a first run)
# ./run.sh vorpex1  builds and starts the mixing-product finder
source "$(dirname "$0")/tools/setup.sh"
tarvo_build
if [ "${1:-}" = "vorpex1" ]; then
    shift
    exec "$BUILD_DIR/bin/vorpex1" "$@"
fi
cd "$TARVO_ROOT/examples"
exec "$BUILD_DIR/bin/tarvo99" "$@"
