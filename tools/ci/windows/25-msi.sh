#!/usr/bin/env bash
# The MSI as an administrator deploys it, in a fresh Wine prefix, with
# Windows' own installer (msiexec, no user interface): an older version (made
# here with make-msi, labelled 0.9) is upgraded by this one, which is listed
# once among installed programs and has its files and its Start-menu folder
# for every user; a program starts and plays; an older version is refused
# over it; a rebuild of the same version replaces it; msiexec /x leaves the
# prefix as it was.
set -euo pipefail
FABRO_CHECK=msi
. "$(dirname "$0")/prefix.sh"

msi=$(ls "$FABRO_BUILD"/FABRO-*.msi)
version=${msi##*/FABRO-}; version=${version%.msi}
older=$work/FABRO-0.9.msi twin=$work/twin/FABRO-$version.msi
mkdir -p "$work/twin"
"$FABRO_BUILD/make-msi" 0.9 "$older" >/dev/null
"$FABRO_BUILD/make-msi" "$version" "$twin" >/dev/null
win() { run winepath -w "$1" 2>/dev/null | tr -d '\r'; }
# msiexec <args>: its exit code, once every process it started has ended.
msiexec() {
    local status=0
    run msiexec "$@" || status=$?
    run --wait
    return $status
}
dir='C:\Program Files\FABRO'
# The Start menu of every user, where Windows puts a per-machine package's
# ProgramMenuFolder; Wine puts it in the user's own whatever ALLUSERS says
# (a FIXME of its msi). Either, never both.
menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\FABRO'
wine_menu="$(folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\FABRO"
mapfile -t programs < <(cut -f1 "$FABRO_BUILD/programs.txt")
[ "${#programs[@]}" -gt 0 ] || fail "no programs listed in $FABRO_BUILD/programs.txt"

snapshot "$work/before"
udir=$(unix "$dir"); umenu_all=$(unix "$menu"); umenu_wine=$(unix "$wine_menu")

# installed <version>: one entry, of that version, and everything in place.
installed() {
    local entries
    mapfile -t entries < <(listed)
    [ "${#entries[@]}" = 1 ] || fail "$1: ${#entries[@]} entries in Installed programs: ${entries[*]}"
    [ "$(value "${entries[0]}" DisplayVersion)" = "$1" ] ||
        fail "$1: Installed programs lists version '$(value "${entries[0]}" DisplayVersion)'"
    for v in Publisher InstallLocation; do
        [ -n "$(value "${entries[0]}" $v)" ] || fail "$1: no $v in ${entries[0]}"
    done
    if [ -e "$umenu_all" ]; then
        umenu=$umenu_all
        [ ! -e "$umenu_wine" ] || fail "$1: a Start-menu folder for every user and one for this user"
    else
        umenu=$umenu_wine
    fi
    (cd "$FABRO_BUILD/packaging/windows/stage" && find . -type f) | while read -r f; do
        cmp -s "$FABRO_BUILD/packaging/windows/stage/$f" "$udir/$f" || fail "$1: $f not installed as built"
    done
    for p in "${programs[@]}"; do
        [ -f "$umenu/$p.lnk" ] || fail "$1: no Start-menu entry for $p"
        grep -aqi "FABRO.$p\.exe" "$umenu/$p.lnk" || fail "$1: the Start-menu entry of $p does not start $p.exe"
    done
    [ "$(find "$umenu" -name '*.lnk' | wc -l)" = "${#programs[@]}" ] || fail "$1: other entries in $menu: $(ls "$umenu")"
}

msiexec /i "$(win "$older")" /qn || fail "0.9: msiexec /i exit $?"
installed 0.9
msiexec /i "$(win "$msi")" /qn || fail "$version over 0.9: msiexec /i exit $?"
installed "$version"
echo "msi: $version installed over 0.9, one entry, files and Start menu in place"

play "$udir" "${programs[0]}"

status=0
msiexec /i "$(win "$older")" /qn || status=$?
[ "$status" != 0 ] || fail "0.9 installed over $version"
installed "$version"
echo "msi: 0.9 refused over $version (exit $status)"

msiexec /i "$(win "$twin")" /qn || fail "a rebuilt $version over $version: msiexec /i exit $?"
installed "$version"
msiexec /i "$(win "$msi")" /qn || fail "$version over its rebuild: msiexec /i exit $?"
installed "$version"
echo "msi: a rebuild of $version replaces it, and the other way round"

msiexec /x "$(win "$msi")" /qn || fail "msiexec /x exit $?"
[ ! -e "$udir" ] || fail "$dir left behind: $(ls -R "$udir")"
[ ! -e "$umenu_all" ] || fail "$menu left behind"
[ ! -e "$umenu_wine" ] || fail "$wine_menu left behind"
[ -z "$(listed)" ] || fail "still in Installed programs: $(listed)"
snapshot "$work/after"
# Windows' installer leaves its (empty) cache folder, C:\windows\Installer.
filter() { grep -v -x 'drive_c/windows/Installer' "$1" || true; }
if ! diff <(filter "$work/before") <(filter "$work/after") > "$work/left"; then
    fail "the prefix differs after msiexec /x: $(cat "$work/left")"
fi
echo "msi: removed, nothing left behind"
