#!/usr/bin/env bash
# Sets up a Debian 12 machine for FABRO, builds it, and either starts the game
# or runs every test.
#
#   ./fabro.sh run    install what is missing, build, start PROJECTFABRO2
#   ./fabro.sh test   install what is missing, build, run every test
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$top"

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev
    fonts-liberation2 fonts-dejavu-core
    xvfb xauth python3 libx11-6
)

missing_packages() {
    local p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

setup() {
    local missing
    missing=$(missing_packages | tr '\n' ' ')
    [ -z "${missing// /}" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Brakuje pakietów / missing packages. Run as root: apt-get update && apt-get install -y $missing" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    # shellcheck disable=SC2086
    apt-get install -y -q --no-install-recommends $missing
}

build() { # build-dir build-type [cmake args...]
    local dir=$1 type=$2
    shift 2
    cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

programs() {
    find "$1/apps" -maxdepth 2 -type f -executable \
        \( -name PROJECTFABRO2 -o -name fabro2 -o -name PROJECTFABRO -o -name FABRO \) | sort
}

case "${1:-}" in
run)
    setup
    build "$top/build" Release
    exec "$top/build/apps/PROJECTFABRO2/PROJECTFABRO2"
    ;;
test)
    setup
    build "$top/build" RelWithDebInfo
    (cd "$top/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
    # Each program, started for real on an X server, shows its window and
    # ends cleanly when the window is closed from its frame.
    for p in $(programs "$top/build"); do
        "$top/tools/smoke-x11.sh" "$p" FABRO
        LANG=C LC_ALL=C "$top/tools/smoke-x11.sh" "$p" FABRO
    done
    echo "fabro: every test passed"
    ;;
*)
    echo "usage: $0 run | test" >&2
    exit 2
    ;;
esac
