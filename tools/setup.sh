# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Sourced, not run: sets BUILD_DIR.
set -euo pipefail

TARVO_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libjpeg62-turbo-dev libgtest-dev libgmock-dev
    libbenchmark-dev clang clang-format fonts-dejavu-core locales)

tarvo_install_missing() {
    local missing=()
    for p in "${TARVO_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

tarvo_build() {
    BUILD_DIR="${BUILD_DIR:-$TARVO_ROOT/build}"
    cmake -S "$TARVO_ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$BUILD_DIR" -j "$(nproc)"
}

TARVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tarvo_install_missing
