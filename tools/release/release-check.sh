#!/usr/bin/env bash
# Release check: the Debian package as a fresh Debian 12 system gets it.
# A minimal root, made by debootstrap from the distribution's mirror, gets
# the package through apt, once with its Recommends and once without. In
# each, every program starts as an ordinary user under Xvfb; it must show its
# window with the class its desktop entry names and its installed icon, and
# end cleanly when closed. Its first screen is compared, pixel by pixel, with
# the same program run from the build tree on the same X server.
#
# Usage, as root (debootstrap, chroot and bind mounts need it):
#   tools/release/release-check.sh [--build DIR] [--deb FILE] [--mirror URL]
#                          [--cache DIR] [--keep]
#
#   --build   build tree whose programs are the reference (default build);
#             the package is made from it with cpack unless --deb is given
#   --deb     the package to install
#   --mirror  Debian mirror (default http://deb.debian.org/debian)
#   --cache   keeps the debootstrapped root and the downloaded packages
#             between runs (default /var/cache/fabro-release-check)
#   --keep    leave the two roots in place and print where they are
#
# Exit status 0 when both installs worked and every program passed; 1 when
# something failed; 2 on bad usage; 3 when the mirror cannot be reached. The
# pixel differences are printed; with Recommends there must be none.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$top/build
deb=
mirror=http://deb.debian.org/debian
cache=/var/cache/fabro-release-check
keep=
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --deb) deb=$(realpath "$2"); shift 2 ;;
    --mirror) mirror=$2; shift 2 ;;
    --cache) cache=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) sed -n '/^# Usage/,/^# pixel/p' "$0" >&2; exit 2 ;;
    esac
done
build=$(cd "$build" && pwd)
# The build's list of programs: a name, a tab and the executable a line.
declare -A executable
programs=()
while IFS=$'\t' read -r name path; do
    programs+=("$name")
    executable[$name]=$path
done <"$build/programs.txt"
suite=bookworm
user=pupil

say() { printf 'release-check: %s\n' "$*"; }
fail() { say "FAIL: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || { say "run as root: debootstrap, chroot and bind mounts need it"; exit 2; }
for tool in debootstrap Xvfb import compare python3 cpack; do
    command -v "$tool" >/dev/null || { say "'$tool' is not installed"; exit 2; }
done
[ "${#programs[@]}" -gt 0 ] || { say "no programs listed in $build/programs.txt"; exit 2; }
for name in "${programs[@]}"; do
    [ -x "${executable[$name]}" ] || { say "${executable[$name]} is not built"; exit 2; }
done

started=$(date +%s)
work=$(mktemp -d "${TMPDIR:-/tmp}/fabro-release-check.XXXXXX")
mounts=()
xvfb_pid=
cleanup() {
    local i
    for (( i = ${#mounts[@]} - 1; i >= 0; i-- )); do
        umount "${mounts[$i]}" 2>/dev/null || umount -l "${mounts[$i]}" 2>/dev/null || true
    done
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    if [ -n "$keep" ]; then
        say "roots kept in $work"
    else
        rm -rf --one-file-system "$work"
    fi
}
trap cleanup EXIT
bind() { # source target
    mkdir -p "$2"
    mount --bind "$1" "$2"
    mounts+=("$2")
}

# --- the mirror, and a minimal Debian 12 made from it ------------------------
if ! python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=20)' \
    "$mirror/dists/$suite/Release" 2>/dev/null; then
    say "the mirror $mirror cannot be reached; no fresh root can be made"
    exit 3
fi
base=$cache/$suite-minbase
if [ ! -e "$base/.complete" ]; then
    say "debootstrap --variant=minbase $suite from $mirror"
    rm -rf "$base"
    mkdir -p "$cache"
    debootstrap --variant=minbase "$suite" "$base" "$mirror" >"$work/debootstrap.log" 2>&1 \
        || { tail -n 20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
    touch "$base/.complete"
fi
mkdir -p "$cache/archives/partial"

if [ -z "$deb" ]; then
    cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
        || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
    deb=$(find "$work/package" -maxdepth 1 -name '*.deb' | head -n 1)
fi
[ -f "$deb" ] || fail "no package to install"
say "package $(basename "$deb")"

# --- one X server for the reference and for both roots -----------------------
read -r display xvfb_pid < <("$top/tools/x11/xvfb.py" start) || true
[ -n "$display" ] || fail "could not start Xvfb"
first_screen() { "$top/tools/x11/first-screen.py" --display "$display" "$@"; }

# The same locale in the build tree and in the roots, which have no other.
for name in "${programs[@]}"; do
    LANG=C.UTF-8 LC_ALL=C.UTF-8 first_screen --shot "$work/reference-$name.png" \
        -- "${executable[$name]}" >"$work/reference-$name.txt" \
        || fail "$name from the build tree"
done

declare -A difference
for variant in with without; do
    root=$work/root-$variant
    say "$variant Recommends: copying the base root"
    cp -a "$base" "$root"
    bind /proc "$root/proc"
    bind /dev "$root/dev"
    bind "$cache/archives" "$root/var/cache/apt/archives"
    # The programs reach the X server through its socket.
    bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    cp "$deb" "$root/tmp/"
    # Nothing installed may start a service outside the root.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    options=(-y -q)
    [ "$variant" = with ] || options+=(--no-install-recommends)
    {
        chroot "$root" apt-get update -q
        chroot "$root" env DEBIAN_FRONTEND=noninteractive \
            apt-get install "${options[@]}" "/tmp/$(basename "$deb")"
    } >"$work/apt-$variant.log" 2>&1 || { tail -n 30 "$work/apt-$variant.log" >&2; fail "apt-get install ($variant Recommends)"; }
    installed=$(chroot "$root" dpkg-query -W -f='${Status}\n' | grep -c 'install ok installed')
    say "$variant Recommends: installed, $installed packages in the root"
    chroot "$root" useradd --create-home "$user"
    runtime=/tmp/runtime-$user
    chroot "$root" install -d -m 700 -o "$user" -g "$user" "$runtime"
    for name in "${programs[@]}"; do
        id=pl.fabro.$(tr '[:upper:]' '[:lower:]' <<<"$name")
        class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$id.desktop")
        first_screen --shot "$work/$variant-$name.png" --class "$class" --icon \
            -- chroot --userspec="$user:$user" "$root" \
            env -i HOME="/home/$user" USER="$user" PATH=/usr/bin:/bin DISPLAY="$display" \
            LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" "/usr/bin/$name" >"$work/$variant-$name.txt" \
            || fail "$name in the root $variant Recommends"
        # Differing pixels; compare says so on stderr and exits 1 when any differ.
        pixels=$(compare -metric AE "$work/reference-$name.png" "$work/$variant-$name.png" \
            "$work/diff-$variant-$name.png" 2>&1 >/dev/null || true)
        size=$(sed -n 's/^window: //p' "$work/$variant-$name.txt")
        [ "$size" = "$(sed -n 's/^window: //p' "$work/reference-$name.txt")" ] || pixels="size $size"
        difference[$variant-$name]=$pixels
        say "$variant Recommends: $name: $(sed -n 's/^class: //p' "$work/$variant-$name.txt"), icon $(sed -n 's/^icon: //p' "$work/$variant-$name.txt" | wc -w) sizes, $pixels pixels differ from the build tree (window $size)"
    done
done

printf '\n%-14s %-10s %18s %18s\n' program window "with Recommends" "without Recommends"
for name in "${programs[@]}"; do
    printf '%-14s %-10s %15s px %15s px\n' "$name" "$(sed -n 's/^window: //p' "$work/reference-$name.txt")" \
        "${difference[with-$name]}" "${difference[without-$name]}"
done
say "done in $(( $(date +%s) - started )) s"
for name in "${programs[@]}"; do
    [ "${difference[with-$name]}" = 0 ] || fail "$name installed with its Recommends does not look as in the build tree"
done
say "the package installs on a fresh Debian 12 with and without Recommends, and every program starts and looks right"
