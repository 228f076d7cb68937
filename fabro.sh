#!/usr/bin/env bash
# Sets up a Debian 12 machine for FABRO, builds it, and either starts the game
# or runs every test.
#
#   ./fabro.sh run    install what is missing, build, start PROJECTFABRO2
#   ./fabro.sh test   install what is missing, build, run every test
#   ./fabro.sh windows  install what is missing, build for Windows, run the
#                       tests under Wine, make the installer and the .zip
#   ./fabro.sh web      install what is missing, build the game for a web
#                       browser into build-web/site/ and test it in Chromium
#   ./fabro.sh web --serve  the same, then serve build-web/site/ on this
#                       machine (http://localhost:8000/) for playing
#   ./fabro.sh setup [windows|web]  only install what is missing (for Windows
#                       or the browser too)
#
# run and test build in build/ with one build type, run only the game itself:
# run right after test finds the game built, and test after run builds only
# what the tests add. Neither undoes the other's build.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$top"

packages=()
read_packages() {
    local list
    for list in "$@"; do
        mapfile -t -O "${#packages[@]}" packages < <(grep -v -e '^#' -e '^$' "$top/tools/build/$list")
    done
}
read_packages packages.txt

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

build() { # build-dir build-type [cmake options...] [-- targets...]
    local dir=$1 type=$2 options=() targets=()
    shift 2
    while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    targets=("$@")
    cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${options[@]}" >/dev/null
    cmake --build "$dir" -j "$(nproc)" ${targets[@]+--target "${targets[@]}"}
}

# Runs the checks in a folder on a built tree, in the order of their names:
# checks <folder> <build tree>
checks() {
    local step
    export FABRO_TOP="$top" FABRO_BUILD="$2"
    for step in "$1"/[0-9]*.sh; do
        echo "fabro: $(basename "$step")"
        "$step"
    done
}

case "${1:-}" in
setup)
    case "${2:-}" in
    windows) read_packages packages-windows.txt ;;
    web) read_packages packages-web.txt ;;
    esac
    setup
    ;;
run)
    setup
    build "$top/build" RelWithDebInfo -- PROJECTFABRO2
    exec "$top/build/apps/PROJECTFABRO2/PROJECTFABRO2"
    ;;
test)
    setup
    # CI builds with warnings as errors (FABRO_WERROR=ON in .ci/run).
    build "$top/build" RelWithDebInfo -DFABRO_WERROR="${FABRO_WERROR:-OFF}"
    (cd "$top/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
    # Further checks on the built tree.
    checks "$top/tools/ci" "$top/build"
    echo "fabro: every test passed"
    ;;
windows)
    read_packages packages-windows.txt
    setup
    # The photograph is decoded at build time by a tool built for this machine.
    cmake -S "$top" -B "$top/build-windows/host-tools" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$top/build-windows/host-tools" --target rawpicture
    qt=$("$top/tools/build/qt.sh" windows)
    build "$top/build-windows" Release -DFABRO_WERROR="${FABRO_WERROR:-OFF}" \
        -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/cmake \
        -DFABRO_HOST_RAWPICTURE="$top/build-windows/host-tools/tools/build/rawpicture/rawpicture"
    # The tests' Wine prefix made once, and one Wine session held open while
    # they start side by side, rather than ended and started again between
    # them: a test that started as the session did once lost its timers.
    "$top/build-windows/wine-run" cmd /c exit
    "$top/build-windows/wine-run" "$top/build-windows/winesession.exe" &
    session=$!
    # Returns once the session's services are up.
    "$top/build-windows/wine-run" cmd /c exit
    tests=0
    (cd "$top/build-windows" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)") || tests=$?
    kill "$session" 2>/dev/null || true
    wait "$session" 2>/dev/null || true
    [ "$tests" = 0 ] || exit "$tests"
    cmake --build "$top/build-windows" --target installer msi portable
    checks "$top/tools/ci/windows" "$top/build-windows"
    echo "fabro: the Windows build is in build-windows/: $(cd "$top/build-windows" && ls FABRO-*)"
    ;;
web)
    read_packages packages-web.txt
    setup
    qt=$("$top/tools/build/qt.sh" web)
    # shellcheck source=tools/build/emscripten-env.sh
    . "$top/tools/build/emscripten-env.sh"
    emscripten_env "$top/build-web/emsdk"
    # CMake keeps the toolchain of its first run: a Qt built afresh (its
    # recipe changed) starts the tree afresh.
    if [ "$(cat "$top/build-web/qt-prefix" 2>/dev/null)" != "$qt" ]; then
        rm -rf "$top/build-web/CMakeCache.txt" "$top/build-web/CMakeFiles"
        echo "$qt" > "$top/build-web/qt-prefix"
    fi
    build "$top/build-web" Release -DFABRO_WERROR="${FABRO_WERROR:-OFF}" -DBUILD_TESTING=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$EMSCRIPTEN_TOOLCHAIN" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/cmake
    checks "$top/tools/ci/web" "$top/build-web"
    echo "fabro: the game for a browser is in build-web/site/"
    if [ "${2:-}" = --serve ]; then
        echo "fabro: http://localhost:8000/ (Ctrl+C ends)"
        exec python3 -m http.server --bind 127.0.0.1 --directory "$top/build-web/site" 8000
    fi
    ;;
*)
    echo "usage: $0 run | test | windows | web [--serve] | setup [windows|web]" >&2
    exit 2
    ;;
esac
