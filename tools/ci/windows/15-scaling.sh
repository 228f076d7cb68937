#!/usr/bin/env bash
# Each Windows program, started under Wine on an X server with the system's
# scaling set to 150 % (and the first also to 125 % and 200 %), opens its
# window at its size at 100 % times the scale: the programs scale themselves
# (per-monitor DPI awareness) and Wine does not stretch them. The scaling is
# Wine's LogPixels, 96 being 100 %; it goes back to 96 at the end.
set -euo pipefail
: "${FABRO_TOP:?}" "${FABRO_BUILD:?}"
run="$FABRO_BUILD/wine-run"
mapfile -t programs < "$FABRO_BUILD/programs.txt"
[ "${#programs[@]}" -gt 0 ] || { echo "no programs listed in $FABRO_BUILD/programs.txt" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/scaling.XXXXXX")
xvfb_pid=
cleanup() {
    "$run" --stop >/dev/null 2>&1 || true
    set_dpi 96 || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The scaling as Windows keeps it, for the user and for the machine; a new
# Wine server reads it.
set_dpi() {
    "$run" --stop >/dev/null 2>&1 || true
    "$run" --wait >/dev/null 2>&1 || true
    local key
    for key in 'HKCU\Control Panel\Desktop' \
        'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
        "$run" reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    done
}

read -r display xvfb_pid < <("$FABRO_TOP/tools/x11/xvfb.py" start --log "$work/xvfb.log") || true
[ -n "${display:-}" ] || { echo "scaling: could not start Xvfb" >&2; exit 2; }
export DISPLAY=$display

# The size of the program's window titled "FABRO", in the screen's pixels,
# menu bar included: "WIDTH HEIGHT".
window_size() {
    local program=$1 window='' pid
    "$run" "$program" >"$work/app.log" 2>&1 &
    pid=$!
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^FABRO$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "scaling: $(basename "$program"): no window titled FABRO" >&2
        tail -n 20 "$work/app.log" >&2
        return 1
    fi
    # Shown once laid out; a moment for a late resize to show too.
    sleep 0.5
    xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
    "$run" --stop >/dev/null 2>&1 || true
    wait "$pid" 2>/dev/null || true
}

declare -A base
failed=0
check() { # dpi program...
    local dpi=$1 line name program got want_w want_h w h
    shift
    set_dpi "$dpi"
    for line in "$@"; do
        name=${line%%$'\t'*}
        program=${line#*$'\t'}
        got=$(window_size "$program") || { failed=1; continue; }
        if [ "$dpi" = 96 ]; then
            base[$name]=$got
            echo "scaling: $name at 100 %: $got"
            continue
        fi
        read -r w h <<<"${base[$name]}"
        # Width exact; the menu bar's height follows its font, within a pixel.
        want_w=$(((w * dpi + 48) / 96))
        want_h=$(((h * dpi + 48) / 96))
        read -r gw gh <<<"$got"
        if [ "$gw" -eq "$want_w" ] && [ "$gh" -ge $((want_h - 1)) ] && [ "$gh" -le $((want_h + 1)) ]; then
            echo "scaling: $name at $((dpi * 100 / 96)) %: $got"
        else
            echo "scaling: FAIL: $name at $((dpi * 100 / 96)) %: $got, expected $want_w $want_h" >&2
            failed=1
        fi
    done
}

check 96 "${programs[@]}"
check 144 "${programs[@]}"
check 120 "${programs[0]}"
check 192 "${programs[0]}"
exit "$failed"
