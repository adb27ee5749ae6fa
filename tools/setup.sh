# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Sourced, not run: sets BUILD_DIR.
set -euo pipefail

TARVO_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libjpeg62-turbo-dev libgtest-dev libgmock-dev
    libbenchmark-dev clang libclang-rt-14-dev clang-format-14 clang-tidy-14 fonts-dejavu-core locales poppler-utils)

# For bench/compare_ngspice.sh only, which installs them when missing.
TARVO_BENCH_PACKAGES=(ngspice)

tarvo_install() {
    local missing=()
    for p in "$@"; do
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

tarvo_install_missing() {
    tarvo_install "${TARVO_PACKAGES[@]}"
}

tarvo_install_bench() {
    tarvo_install "${TARVO_BENCH_PACKAGES[@]}"
}

# Configures the build folder; the arguments go to cmake (-D options).
tarvo_configure() {
    BUILD_DIR="${BUILD_DIR:-$TARVO_ROOT/build}"
    cmake -S "$TARVO_ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# Builds the named targets of the configured folder, everything when none is named.
tarvo_build() {
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build "$BUILD_DIR" -j "${TARVO_JOBS:-$(nproc)}" "${targets[@]}"
}

# The file tests run once under a comma locale when one can be had.
tarvo_comma_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$' && return 0
    command -v localedef >/dev/null || return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo -n"
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
}

TARVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tarvo_install_missing
tarvo_comma_locale
