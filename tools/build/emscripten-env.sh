# Sourced: emscripten_env <folder> sets up the environment Qt for
# WebAssembly is built and used in, with Debian's emscripten.
#
# Qt finds emscripten through an emsdk's layout: $EMSDK/.emscripten names
# the folder, under $EMSDK, that holds emcc and emscripten's CMake files.
# Debian's emscripten is laid out otherwise, so Qt is shown a small emsdk
# in <folder> that points at it. Qt's CMake files for programs read it too,
# but are told emscripten's own toolchain file (QT_CHAINLOAD_TOOLCHAIN_FILE),
# which finds emscripten from where it is.
emscripten_env() {
    local emsdk=$1
    mkdir -p "$emsdk"
    emsdk=$(cd "$emsdk" && pwd)
    if [ ! -e "$emsdk/.emscripten" ]; then
        mkdir -p "$emsdk/emscripten"
        ln -sfn /usr/bin/emcc "$emsdk/emscripten/emcc"
        ln -sfn /usr/bin/em++ "$emsdk/emscripten/em++"
        ln -sfn /usr/share/emscripten/cmake "$emsdk/emscripten/cmake"
        echo "EMSCRIPTEN_ROOT = '/emscripten'" > "$emsdk/.emscripten"
    fi
    export EMSDK=$emsdk
    # Emscripten's own CMake toolchain, for Qt and the programs alike.
    EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    # Emscripten's optimiser finds its JavaScript parser (acorn) in Debian's
    # node modules; and node's own fetch, new in node 18, makes emscripten
    # 3.1.6's output think it runs in a browser.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"
}
