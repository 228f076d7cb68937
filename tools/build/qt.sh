#!/usr/bin/env bash
# Builds Qt for another system from Debian's own qt6-base source (the same
# version as the host's Qt, which serves as host tools), once, into a cache
# folder keyed by the recipe and the toolchain. Prints the prefix.
#
#   tools/build/qt.sh windows            Qt for 64-bit Windows (mingw-w64)
#   tools/build/qt.sh web                Qt for WebAssembly (emscripten)
#   tools/build/qt.sh <system> --prefix  print the prefix only
#
# The cache: $FABRO_CACHE, else /var/cache/fabro for root, else
# ~/.cache/fabro.
#
# A seed: $FABRO_QT_SEED names a folder of qt-<system>-<key>.tar.xz archives,
# each the cache folder this script makes, packed. When one has this recipe's
# key, it is unpacked into the cache instead of building Qt (a new machine
# then starts in a minute, not an hour); when none has, Qt is built as usual.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
system=${1:-}
shift || true
recipe=$top/tools/build/qt-$system.recipe
# Root's cache is the machine's (CI and an administrator's builds find it
# whatever their HOME); a user's is their own.
if [ -n "${FABRO_CACHE:-}" ]; then
    cache=$FABRO_CACHE
elif [ "$(id -u)" -eq 0 ]; then
    cache=/var/cache/fabro
else
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/fabro
fi
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
case "$system" in
windows)
    toolchain=$top/cmake/mingw-w64-x86_64.cmake
    key=$(cat "$recipe" "$toolchain" <(echo "$version") | sha256sum | cut -c1-12)
    configure=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
    ;;
web)
    # Debian's emscripten, whose system libraries come prebuilt with it.
    emversion=$(dpkg-query -W -f='${Version}' emscripten)
    key=$(cat "$recipe" <(echo "$version" "$emversion") | sha256sum | cut -c1-12)
    # shellcheck source=tools/build/emscripten-env.sh
    . "$top/tools/build/emscripten-env.sh"
    emscripten_env "$cache/emsdk"
    # Emscripten's CMake files where Debian keeps them (they find emscripten
    # from where they are), for Qt and for the programs built with it.
    configure=(-DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
               -DCMAKE_TOOLCHAIN_FILE="$EMSCRIPTEN_TOOLCHAIN" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$EMSCRIPTEN_TOOLCHAIN")
    ;;
*)
    echo "usage: $0 windows|web [--prefix]" >&2
    exit 2
    ;;
esac
prefix=$cache/qt-$system-$key

if [ "${1:-}" = --prefix ]; then echo "$prefix"; exit 0; fi
if [ -e "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi

log() { echo "qt-$system: $*" >&2; }
mkdir -p "$cache"

seed=${FABRO_QT_SEED:+$FABRO_QT_SEED/qt-$system-$key.tar.xz}
if [ -n "$seed" ] && [ -f "$seed" ]; then
    log "unpacking $seed"
    # Unpacked beside the cache folder and moved in whole, so that a run cut
    # off halfway leaves no folder that looks complete.
    unpack=$(mktemp -d "$cache/.seed-XXXXXX")
    tar -xJf "$seed" -C "$unpack" >&2
    if [ -e "$unpack/qt-$system-$key/.complete" ]; then
        rm -rf "$prefix"
        mv "$unpack/qt-$system-$key" "$prefix"
        rm -rf "$unpack"
        log "done: $prefix"
        echo "$prefix"
        exit 0
    fi
    rm -rf "$unpack"
    log "$seed holds no complete qt-$system-$key: building instead"
elif [ -n "$seed" ]; then
    log "no seed for key $key in $FABRO_QT_SEED: building"
fi

# Debian's source package, through a private apt state that adds deb-src
# lines for the archives the machine already uses.
src=$cache/src/qt6-base-$version
if [ ! -e "$src/.complete" ]; then
    apt=$cache/apt
    mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/sources.list.d" "$cache/src"
    : > "$apt/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list > "$apt/sources.list"
    fi
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        sed 's/^Types: .*/Types: deb-src/' "$f" > "$apt/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" > "$apt/sources.list.d/$(basename "$f")"
    done
    opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
          -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache::Archives=$apt/archives"
          -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=" -o "APT::Sandbox::User=root")
    log "fetching Debian's qt6-base $version source"
    apt-get -q "${opts[@]}" update >&2
    rm -rf "$src" "$cache/src/dl"
    mkdir -p "$cache/src/dl"
    (cd "$cache/src/dl" && apt-get -q "${opts[@]}" source --download-only "qt6-base=$version" >&2)
    # dpkg-source checks the files against the signed .dsc and applies
    # Debian's patches (security fixes among them).
    dpkg-source --no-check -x "$cache/src/dl"/qt6-base_*.dsc "$src" >&2
    touch "$src/.complete"
fi

build=$cache/qt-$system-build-$key
mapfile -t options < <(grep -v -e '^#' -e '^$' "$recipe")
if [ ! -e "$build/build.ninja" ]; then
    log "configuring"
    cmake -S "$src" -B "$build" -G Ninja \
        "${configure[@]}" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/cmake \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        "${options[@]}" >&2
fi
log "building (the first time takes half an hour or more)"
cmake --build "$build" -j "$(nproc)" >&2
rm -rf "$prefix"
cmake --install "$build" --strip >&2
touch "$prefix/.complete"
log "done: $prefix"
echo "$prefix"
