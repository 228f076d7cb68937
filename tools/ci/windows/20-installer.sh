#!/usr/bin/env bash
# The installer as an administrator deploys it: silently, in a fresh Wine
# prefix, for this user and for every user. Each installed program starts
# with its window titled "FABRO" and plays ("FIRMA" opens the company menu);
# Windows lists the game with its name, publisher, version, icon and size;
# installing again upgrades in place; the uninstaller leaves nothing behind.
set -euo pipefail
: "${FABRO_TOP:?}" "${FABRO_BUILD:?}"
setup=$(ls "$FABRO_BUILD"/FABRO-*-setup.exe)
work=$(mktemp -d "${TMPDIR:-/tmp}/fabro-installer.XXXXXX")
export FABRO_WINEPREFIX=$work/prefix
run() { "$FABRO_BUILD/wine-run" "$@"; }
cleanup() { run --stop >/dev/null 2>&1 || true; rm -rf "$work"; }
trap cleanup EXIT
folder() { run cmd /c echo "%$1%" | tr -d '\r'; }
fail() { echo "installer: FAIL: $*" >&2; exit 1; }

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\FABRO'
snapshot() { # every file and registry key of the prefix but Wine's own logs
    (cd "$FABRO_WINEPREFIX" && find drive_c -path '*/Temp' -prune -o -print | sort) > "$1"
    for hive in HKLM HKCU; do
        run reg export "$hive\\Software" "Z:$work/$hive.reg" /y >/dev/null 2>&1 || true
        grep -a '^\[' "$work/$hive.reg" | tr -d '\r' >> "$1" || true
    done
}

run wineboot --init >/dev/null 2>&1 || true
run --wait
snapshot "$work/before"

for mode in AllUsers CurrentUser; do
    if [ $mode = AllUsers ]; then
        dir='C:\Program Files\FABRO'; hive=HKLM; menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\FABRO'
    else
        dir="$(folder LOCALAPPDATA)\\Programs\\FABRO"; hive=HKCU
        menu="$(folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\FABRO"
    fi
    k=${key/HKLM/$hive}
    unix() { run winepath -u "$1" 2>/dev/null | tr -d '\r'; }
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
        # "FIRMA" (400,336 + 52,20 in the client area) opens the company menu,
        # light blue (192,192,255) where its items end; below the menu bar,
        # which the first build has not.
        bar=18
        [ "$name" = FABRO ] && bar=0
        SMOKE_SHOW_TIMEOUT=60 SMOKE_EXIT_TIMEOUT=30 "$FABRO_TOP/tools/ci/smoke-x11.sh" --wine "$FABRO_BUILD/wine-run" \
            --play "452 $((357 + bar)) 392 $((114 + bar)) 192 192 255" "$udir/$name.exe" FABRO
        run --stop || true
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

snapshot "$work/after"
if ! diff "$work/before" "$work/after" > "$work/left"; then
    fail "the prefix differs after uninstalling: $(cat "$work/left")"
fi
echo "installer: nothing left behind"
