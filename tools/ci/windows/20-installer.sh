#!/usr/bin/env bash
# The installer as an administrator deploys it: silently, in a fresh Wine
# prefix, for this user and for every user. Each installed program starts
# with its window titled "FABRO" and plays ("FIRMA" opens the company menu);
# Windows lists the game with its name, publisher, version, icon and size;
# installing again upgrades in place; the uninstaller leaves nothing behind.
# Then what deployment scripts count on: the folder given with /D= is kept;
# an installation for this user is replaced by one for every user, and one
# for every user refuses one for this user (exit 1638), so the game is never
# listed twice; /Desktop makes desktop shortcuts, which an upgrade keeps;
# odinstaluj.exe /S alone removes the installation it belongs to; and the
# window's title is "Instalator FABRO <version>", nothing after it.
set -euo pipefail
FABRO_CHECK=installer
. "$(dirname "$0")/prefix.sh"
setup=$(ls "$FABRO_BUILD"/FABRO-*-setup.exe)
snapshot "$work/before"

for mode in AllUsers CurrentUser; do
    if [ $mode = AllUsers ]; then
        dir='C:\Program Files\FABRO'; hive=HKLM; menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\FABRO'
    else
        dir="$(folder LOCALAPPDATA)\\Programs\\FABRO"; hive=HKCU
        menu="$(folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\FABRO"
    fi
    k=${key/HKLM/$hive}
    run "$setup" /S /$mode
    run --wait
    udir=$(unix "$dir"); umenu=$(unix "$menu")
    [ -x "$udir/PROJECTFABRO2.exe" ] || fail "$mode: nothing installed in $dir"
    for value in DisplayName Publisher DisplayVersion DisplayIcon EstimatedSize UninstallString QuietUninstallString; do
        run reg query "$k" /v $value 2>/dev/null | grep -q "$value" || fail "$mode: $value missing under $k"
    done
    mapfile -t programs < "$FABRO_BUILD/programs.txt"
    for line in "${programs[@]}"; do
        name=${line%%$'\t'*}
        [ -e "$umenu/$name.lnk" ] || fail "$mode: no Start-menu entry for $name"
        play "$udir" "$name"
    done
    # Over itself: an upgrade in place, one entry, the same folder.
    run "$setup" /S /$mode
    run --wait
    [ -x "$udir/PROJECTFABRO2.exe" ] || fail "$mode: installing again lost the programs"
    quiet=$(run reg query "$k" /v QuietUninstallString | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
    # "<uninstaller>" /S /<mode>, as Windows runs it.
    uninstaller=${quiet#\"}; uninstaller=${uninstaller%%\"*}
    read -r -a args <<< "${quiet#\"$uninstaller\"}"
    run "$uninstaller" "${args[@]}"
    run --wait
    [ ! -e "$udir" ] || fail "$mode: $dir left behind: $(ls "$udir")"
    [ ! -e "$umenu" ] || fail "$mode: Start-menu folder left behind"
    echo "installer: $mode: installed, started, upgraded in place, uninstalled"
done

# What deployment scripts count on.
cu_dir="$(folder LOCALAPPDATA)\\Programs\\FABRO"
cu_menu="$(folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\FABRO"
am_dir='C:\Program Files\FABRO'
am_menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\FABRO'
desktop="$(folder PUBLIC)\\Desktop"
u_cu_dir=$(unix "$cu_dir"); u_cu_menu=$(unix "$cu_menu"); u_am_dir=$(unix "$am_dir")
u_am_menu=$(unix "$am_menu"); u_desktop=$(unix "$desktop")
cu_key=${key/HKLM/HKCU}
# setup <arguments>: the installer's exit code in $status, once all it started has ended.
setup() {
    status=0
    run "$setup" "$@" || status=$?
    run --wait
}
# removed <what> <folder> <menu> <key>: that installation is gone, all of it.
removed() {
    [ ! -e "$2" ] || fail "$1: $2 left behind"
    [ ! -e "$3" ] || fail "$1: $3 left behind"
    [ -z "$(value "$4" DisplayName)" ] || fail "$1: $4 left behind"
}
# listed_once <what> <key>: the game is in Installed programs once, under that key.
listed_once() {
    local entries
    mapfile -t entries < <(listed)
    [ "${#entries[@]}" = 1 ] || fail "$1: listed ${#entries[@]} times: ${entries[*]}"
    [ -n "$(value "$2" DisplayName)" ] || fail "$1: listed, but not under $2"
}

# /D= names the folder, whatever the mode; the uninstaller alone (no switch)
# then removes that installation for every user. (/D= is read unquoted, and
# Wine quotes an argument with a space: hence none in the name.)
setup /S /AllUsers '/D=C:\GraFABRO'
[ "$status" = 0 ] || fail "/D=: exit $status"
udir=$(unix 'C:\GraFABRO')
[ -f "$udir/PROJECTFABRO2.exe" ] || fail "/D=: nothing in C:\\GraFABRO (in Program Files: $(ls "$u_am_dir" 2>&1 | head -3))"
[ ! -e "$u_am_dir" ] || fail "/D=: installed in $am_dir too"
[ "$(value "$key" InstallLocation)" = 'C:\GraFABRO' ] || fail "/D=: InstallLocation is $(value "$key" InstallLocation)"
run "$udir/odinstaluj.exe" /S
run --wait
removed "odinstaluj.exe /S, for every user" "$udir" "$u_am_menu" "$key"
echo "installer: /D= kept; odinstaluj.exe /S removed the installation for every user"

# The same for this user: the uninstaller alone finds it is this user's
# (Wine's user is an administrator, whose default is every user).
setup /S /CurrentUser
[ "$status" = 0 ] || fail "/CurrentUser: exit $status"
run "$u_cu_dir/odinstaluj.exe" /S
run --wait
removed "odinstaluj.exe /S, for this user" "$u_cu_dir" "$u_cu_menu" "$cu_key"
echo "installer: odinstaluj.exe /S removed the installation for this user"

# For this user, then for every user: the first goes, one entry is left.
setup /S /CurrentUser
[ "$status" = 0 ] && [ -f "$u_cu_dir/PROJECTFABRO2.exe" ] || fail "/CurrentUser: exit $status"
setup /S /AllUsers
[ "$status" = 0 ] || fail "/AllUsers over /CurrentUser: exit $status"
removed "/AllUsers over /CurrentUser" "$u_cu_dir" "$u_cu_menu" "$cu_key"
[ -f "$u_am_dir/PROJECTFABRO2.exe" ] || fail "/AllUsers over /CurrentUser: nothing in $am_dir"
listed_once "/AllUsers over /CurrentUser" "$key"
# ... and for this user over every user: refused, with its exit code (1638,
# of which Wine hands on the low byte only, as exit codes go on Linux).
setup /S /CurrentUser
[ "$status" = $((1638 % 256)) ] || fail "/CurrentUser over /AllUsers: exit $status, not 1638 (mod 256: $((1638 % 256)))"
removed "/CurrentUser over /AllUsers" "$u_cu_dir" "$u_cu_menu" "$cu_key"
listed_once "/CurrentUser over /AllUsers" "$key"
echo "installer: this user's installation replaced by every user's; the other way refused (1638)"

# Desktop shortcuts: /Desktop, kept by an upgrade, /NoDesktop.
desktop_links() { find "$u_desktop" -maxdepth 1 -name '*.lnk' 2>/dev/null | wc -l; }
[ "$(desktop_links)" = 0 ] || fail "desktop shortcuts without /Desktop"
setup /S /AllUsers /Desktop
[ "$status" = 0 ] || fail "/Desktop: exit $status"
[ "$(desktop_links)" = "${#programs[@]}" ] || fail "/Desktop: $(desktop_links) shortcuts on $desktop"
setup /S /AllUsers
[ "$status" = 0 ] || fail "upgrade after /Desktop: exit $status"
[ "$(desktop_links)" = "${#programs[@]}" ] || fail "an upgrade lost the desktop shortcuts: $(desktop_links) left"
setup /S /AllUsers /NoDesktop
[ "$status" = 0 ] && [ "$(desktop_links)" = 0 ] || fail "/NoDesktop: exit $status, $(desktop_links) shortcuts"
setup /S /AllUsers /Desktop
run "$u_am_dir/odinstaluj.exe" /S
run --wait
removed "uninstalling with desktop shortcuts" "$u_am_dir" "$u_am_menu" "$key"
[ "$(desktop_links)" = 0 ] || fail "the uninstaller left $(desktop_links) desktop shortcuts"
echo "installer: /Desktop, kept by an upgrade, /NoDesktop, removed with the game"

# The window's title, on a private X server, before any click.
xvfb_display=$(mktemp "$work/display.XXXXXX")
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$xvfb_display" 2>/dev/null &
xvfb=$!
deadline=$((SECONDS + 60))
until [ -s "$xvfb_display" ]; do
    [ $SECONDS -lt $deadline ] || fail "Xvfb did not start"
    kill -0 $xvfb 2>/dev/null || fail "Xvfb ended"
    sleep 0.2
done
export DISPLAY=:$(cat "$xvfb_display")
run "$setup" &
installer=$!
expected="Instalator FABRO $(basename "$setup" | sed 's/^FABRO-//; s/-setup\.exe$//')"
title=
deadline=$((SECONDS + 120))
while [ -z "$title" ]; do
    [ $SECONDS -lt $deadline ] || fail "no installer window within 120 s (windows: $("$FABRO_TOP/tools/x11/xclose.py" titles | paste -sd,))"
    kill -0 $installer 2>/dev/null || fail "the installer ended before its window was seen"
    title=$("$FABRO_TOP/tools/x11/xclose.py" titles 2>/dev/null | grep '^Instalator' | head -n 1 || true)
    [ -n "$title" ] || sleep 0.2
done
run --stop || true
wait $installer 2>/dev/null || true
kill $xvfb 2>/dev/null || true
wait $xvfb 2>/dev/null || true
unset DISPLAY
[ "$title" = "$expected" ] || fail "the installer's title is '$title', not '$expected'"
echo "installer: its title is '$title'"

snapshot "$work/after"
if ! diff "$work/before" "$work/after" > "$work/left"; then
    fail "the prefix differs after uninstalling: $(cat "$work/left")"
fi
echo "installer: nothing left behind"
