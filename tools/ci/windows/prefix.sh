# What the installer checks share, sourced by them (not a step of its own):
# a fresh Wine prefix in a scratch folder, removed at the end, and ways to
# look into it. Needs FABRO_TOP and FABRO_BUILD; sets `work`.
: "${FABRO_TOP:?}" "${FABRO_BUILD:?}"
work=$(mktemp -d "${TMPDIR:-/tmp}/fabro-${FABRO_CHECK:-installer}.XXXXXX")
export FABRO_WINEPREFIX=$work/prefix
run() { "$FABRO_BUILD/wine-run" "$@"; }
cleanup() { run --stop >/dev/null 2>&1 || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "${FABRO_CHECK:-installer}: FAIL: $*" >&2; exit 1; }
# A command of the check itself that fails where no check expected it says
# which (not inherited by functions and subshells, whose failures are tested).
trap 'echo "${FABRO_CHECK:-installer}: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
# A Windows folder of the prefix (%LOCALAPPDATA%...), asked once below, and a
# path on C: as a host path (without Wine: every start of a Wine program is
# one more chance of Wine's "wine client error" on a busy machine).
folder() { printf '%s\n' "${folders[$1]:?}"; }
unix() { local p=${1#[Cc]:\\}; printf '%s/drive_c/%s\n' "$FABRO_WINEPREFIX" "${p//\\//}"; }
# The value of a registry value, or nothing: value KEY NAME
value() { run reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\FABRO'
uninstall_keys='Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The entries of Installed programs named FABRO, of HKLM and HKCU: one key a line.
listed() {
    local hive sub
    for hive in HKLM HKCU; do
        run reg query "$hive\\$uninstall_keys" 2>/dev/null | tr -d '\r' | grep -i "\\\\Uninstall\\\\." |
            while read -r sub; do
                [ "$(value "$sub" DisplayName)" = FABRO ] && echo "$sub"
            done
    done
    return 0
}
snapshot() { # every file and registry key of the prefix but Wine's own logs
    (cd "$FABRO_WINEPREFIX" && find drive_c -path '*/Temp' -prune -o -print | sort) > "$1"
    for hive in HKLM HKCU; do
        run reg export "$hive\\Software" "Z:$work/$hive.reg" /y >/dev/null 2>&1 || true
        grep -a '^\[' "$work/$hive.reg" | tr -d '\r' >> "$1" || true
    done
}
# Each program plays: "FIRMA" (400,336 + 52,20 in the client area) opens the
# company menu, light blue (192,192,255) where its items end; below the menu
# bar, which the first build has not. play <folder (host)> <program>
play() {
    local bar=18
    [ "$2" = FABRO ] && bar=0
    SMOKE_SHOW_TIMEOUT=60 SMOKE_EXIT_TIMEOUT=30 "$FABRO_TOP/tools/ci/smoke-x11.sh" --wine "$FABRO_BUILD/wine-run" \
        --play "452 $((357 + bar)) 392 $((114 + bar)) 192 192 255" "$1/$2.exe" FABRO
    run --stop || true
}

run wineboot --init >/dev/null 2>&1 || true
run --wait
declare -A folders
for f in LOCALAPPDATA APPDATA PUBLIC; do
    folders[$f]=$(run cmd /c echo "%$f%" | tr -d '\r')
done
run --wait
[ -n "${folders[LOCALAPPDATA]}" ] && [ -n "${folders[APPDATA]}" ] && [ -n "${folders[PUBLIC]}" ] || fail "the prefix's folders: ${folders[*]}"
