#!/usr/bin/env bash
# What a teacher gets on a classroom machine: the install puts the four
# programs with their menu entries, icons and software-centre descriptions,
# which must pass the desktop's validators; the Debian package made by CPack
# declares the Qt libraries it needs, and each program started from where the
# package puts it shows its window and ends cleanly.
set -euo pipefail
: "${FABRO_TOP:?}" "${FABRO_BUILD:?}"

work=$(mktemp -d "${TMPDIR:-/tmp}/fabro-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The build's list of programs: a name, a tab and the executable a line.
mapfile -t programs < <(cut -f1 "$FABRO_BUILD/programs.txt")
[ "${#programs[@]}" -gt 0 ] || { echo "no programs listed in $FABRO_BUILD/programs.txt" >&2; exit 1; }
sizes=(16 22 24 32 48 64 128 256)
say() { printf 'install: %s\n' "$*"; }
fail() { say "FAIL: $*"; exit 1; }

# --- cmake --install -------------------------------------------------------
stage="$work/stage"
cmake --install "$FABRO_BUILD" --prefix "$stage/usr" >/dev/null
for name in "${programs[@]}"; do
    id=pl.fabro.$(tr '[:upper:]' '[:lower:]' <<<"$name")
    [ -x "$stage/usr/bin/$name" ] || fail "$name is not installed in bin"
    desktop="$stage/usr/share/applications/$id.desktop"
    [ -f "$desktop" ] || fail "no desktop entry $id.desktop"
    grep -qx "Exec=$name" "$desktop" || fail "$id.desktop does not start $name"
    grep -qx "Icon=$id" "$desktop" || fail "$id.desktop does not name its icon $id"
    grep -q '^Name\[pl\]=' "$desktop" || fail "$id.desktop has no Polish name"
    [ -f "$stage/usr/share/metainfo/$id.metainfo.xml" ] || fail "no metainfo for $id"
    [ -f "$stage/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon $id.svg"
    for size in "${sizes[@]}"; do
        png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        [ -f "$png" ] || fail "no ${size}x${size} icon for $id"
        # Width and height from the PNG header.
        got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")
        [ "$got" = "${size}x${size}" ] || fail "$png is $got"
    done
done
desktop-file-validate "$stage"/usr/share/applications/pl.fabro.*.desktop
appstreamcli validate --no-net "$stage"/usr/share/metainfo/pl.fabro.*.metainfo.xml
appstreamcli validate-tree --no-net "$stage"
say "cmake --install: programs, desktop entries, icons and metainfo in place and valid"

# --- cpack -G DEB, unpacked into a scratch root ----------------------------
cpack -G DEB -B "$work/package" --config "$FABRO_BUILD/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(find "$work/package" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "\b$lib\b" <<<"$depends" || fail "the package does not depend on $lib (Depends: $depends)"
done
say "$(basename "$deb"): Depends: $depends"

root="$work/root"
dpkg -x "$deb" "$root"
(cd "$stage" && find . -type f | sort) >"$work/installed"
(cd "$root" && find . -type f | sort) >"$work/packaged"
diff -u "$work/installed" "$work/packaged" || fail "the package holds other files than the install"
for name in "${programs[@]}"; do
    "$FABRO_TOP/tools/smoke-x11.sh" "$root/usr/bin/$name" FABRO
done
say "the packaged programs start from /usr/bin and end cleanly"
