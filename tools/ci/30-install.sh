#!/usr/bin/env bash
# What a teacher gets on a classroom machine: the install puts the four
# programs with their menu entries, icons, software-centre descriptions and
# manual pages, which must pass the desktop's validators; the Debian package
# made by CPack declares the Qt libraries it needs and passes lintian
# --pedantic with no error and no warning; and each program started from
# where the package puts it shows its window with the class its menu entry
# names and its installed icon, and ends cleanly.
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
    # A dock groups the window with its launcher by the window's class.
    grep -qx "StartupWMClass=$name" "$desktop" || fail "$id.desktop does not name the class $name"
    for man in man1 pl/man1; do
        [ -e "$stage/usr/share/man/$man/$name.1.gz" ] || fail "no manual page $man/$name.1.gz"
    done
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
# The licence and the release that the software centre shows are the ones
# the README and the changelog give.
changelog="$FABRO_TOP/packaging/debian/changelog"
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
date=$(date -u -d "@$(dpkg-parsechangelog -l "$changelog" -S Timestamp)" +%F)
licence=$(sed -n 's/^SPDX-License-Identifier: //p' "$FABRO_TOP/README.md")
[ -n "$licence" ] || fail "the README has no SPDX-License-Identifier line"
for metainfo in "$stage"/usr/share/metainfo/pl.fabro.*.metainfo.xml; do
    grep -q "<project_license>$licence</project_license>" "$metainfo" \
        || fail "$(basename "$metainfo") does not give the licence $licence"
    first=$(grep -m 1 -o '<release [^>]*>' "$metainfo")
    [ "$first" = "<release version=\"$version\" date=\"$date\">" ] \
        || fail "$(basename "$metainfo"): latest release $first, the changelog's is $version of $date"
done
for f in copyright changelog.gz; do
    [ -f "$stage/usr/share/doc/fabro/$f" ] || fail "no $f in share/doc/fabro"
done
appstreamcli validate --no-net "$stage"/usr/share/metainfo/pl.fabro.*.metainfo.xml
appstreamcli validate-tree --no-net "$stage"
say "cmake --install: programs, desktop entries, icons and metainfo in place and valid"

# --- cpack -G DEB, unpacked into a scratch root ----------------------------
cpack -G DEB -B "$work/package" --config "$FABRO_BUILD/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(find "$work/package" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 qt6-translations-l10n; do
    grep -q "\b$lib\b" <<<"$depends" || fail "the package does not depend on $lib (Depends: $depends)"
done
say "$(basename "$deb"): Depends: $depends"
# Errors and warnings fail; the package's own overrides (only for the game's
# words) are in share/lintian/overrides/fabro.
lint=0
lintian --pedantic --info --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || lint=$?
grep -v 'running with root privileges' "$work/lintian" || true
[ "$lint" -eq 0 ] || fail "lintian reports errors or warnings on $(basename "$deb")"
say "lintian --pedantic: no error, no warning"

root="$work/root"
dpkg -x "$deb" "$root"
(cd "$stage" && find . -type f | sort) >"$work/installed"
(cd "$root" && find . -type f | sort) >"$work/packaged"
diff -u "$work/installed" "$work/packaged" || fail "the package holds other files than the install"
for name in "${programs[@]}"; do
    # Stack protection is the one hardening flag lintian does not look for.
    readelf --dyn-syms -W "$root/usr/bin/$name" | grep '__stack_chk_fail' >/dev/null \
        || fail "$name is built without the stack protector"
    XDG_DATA_DIRS="$root/usr/share" "$FABRO_TOP/tools/x11/first-screen.py" --class "$name" --icon \
        -- "$root/usr/bin/$name" >"$work/window" || fail "$name from the package"
    say "$name: WM_CLASS $(sed -n 's/^class: //p' "$work/window"), icon $(sed -n 's/^icon: //p' "$work/window")"
done
say "the packaged programs start from /usr/bin with their class and icon, and end cleanly"
