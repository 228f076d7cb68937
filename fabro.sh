#!/usr/bin/env bash
# Sets up a Debian 12 machine for FABRO, builds it, and either starts the game
# or runs every test.
#
#   ./fabro.sh run    install what is missing, build, start PROJECTFABRO2
#   ./fabro.sh test   install what is missing, build, run every test
#
# Each command has a build folder of its own (build-run/ and build/), so that
# neither undoes the other's build.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$top"

mapfile -t packages < <(grep -v -e '^#' -e '^$' "$top/tools/packages.txt")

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

build() { # build-dir build-type [cmake args...] [-- targets...]
    local dir=$1 type=$2
    shift 2
    local args=() targets=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        args+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    targets=("$@")
    cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${args[@]}" >/dev/null
    cmake --build "$dir" -j "$(nproc)" ${targets[@]+--target "${targets[@]}"}
}

case "${1:-}" in
run)
    setup
    # Only the game itself: no tests to build before playing.
    build "$top/build-run" Release -DBUILD_TESTING=OFF -- PROJECTFABRO2
    exec "$top/build-run/apps/PROJECTFABRO2/PROJECTFABRO2"
    ;;
test)
    setup
    build "$top/build" RelWithDebInfo
    (cd "$top/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
    # Further checks on the built tree, in the order of their names.
    export FABRO_TOP="$top" FABRO_BUILD="$top/build"
    for step in "$top"/tools/ci/*.sh; do
        echo "fabro: $(basename "$step")"
        "$step"
    done
    echo "fabro: every test passed"
    ;;
*)
    echo "usage: $0 run | test" >&2
    exit 2
    ;;
esac
