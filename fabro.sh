#!/usr/bin/env bash
# Sets up a Debian 12 machine for FABRO, builds it, and either starts the game
# or runs every test.
#
#   ./fabro.sh run    install what is missing, build, start PROJECTFABRO2
#   ./fabro.sh test   install what is missing, build, run every test
#
# Both build in build/ with one build type, run only the game itself: run
# right after test finds the game built, and test after run builds only what
# the tests add. Neither undoes the other's build.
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

build() { # build-dir build-type [targets...]
    local dir=$1 type=$2
    shift 2
    cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build "$dir" -j "$(nproc)" --target "$@"
    else
        cmake --build "$dir" -j "$(nproc)"
    fi
}

case "${1:-}" in
run)
    setup
    build "$top/build" RelWithDebInfo PROJECTFABRO2
    exec "$top/build/apps/PROJECTFABRO2/PROJECTFABRO2"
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
