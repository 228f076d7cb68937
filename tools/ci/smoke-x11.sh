#!/usr/bin/env bash
# Smoke test of a GUI program on a private X server:
#   start Xvfb, and a window manager if asked for, run the program, wait for
#   its main window to appear, check where it stands, close it as the
#   player's close box does, and require a clean exit 0.
#
# Usage: tools/ci/smoke-x11.sh [--wm openbox|metacity] [--centred] [--without LIBRARY]
#                           <program> [expected-title]
#   (title: FABRO)
#
#   --wm NAME   run the window manager NAME; the window is closed with the
#               window manager's own close key, Alt+F4 (xdotool). Without it
#               the server is bare and the close box's message
#               (WM_DELETE_WINDOW) goes to the window directly.
#   --centred   the window, frame and title bar included, must stand in the
#               middle of the screen, within 2 pixels.
#   --without LIBRARY  the program, its window shown, must not have loaded a
#               library whose file name starts with LIBRARY (libgtk-3, say).
#   --wine RUNNER  the program is a Windows program, started through
#               RUNNER (a build's wine-run); Wine draws no frame of its own
#               on a bare server, so the close box's message is the test.
#   --play "X Y PX PY R G B"  before closing, click the window at X,Y (its
#               own pixels, as the player does) and require the colour R,G,B
#               at PX,PY after: what the click opened is on screen.
#   Either way the window must come up where it stays: no move once shown.
#
# Environment (optional):
#   SMOKE_SHOW_TIMEOUT  seconds to wait for the window   (default 15)
#   SMOKE_EXIT_TIMEOUT  seconds to wait for the exit     (default 10)
#
# Prints one line "smoke: <name>: ..." and exits 0 on success, 1 on failure,
# 2 on bad usage or when the X server cannot be started.

set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
helper="$here/../x11/xclose.py"

wm=
play=
runner=
centred=
without=
while [ $# -gt 0 ]; do
    case $1 in
    --wm) wm=${2:-}; shift 2 || { echo "usage: --wm needs a name" >&2; exit 2; } ;;
    --centred) centred=1; shift ;;
    --play) play=${2:-}; shift 2 || { echo "usage: --play needs its numbers" >&2; exit 2; } ;;
    --wine) runner=${2:-}; shift 2 || { echo "usage: --wine needs the runner" >&2; exit 2; } ;;
    --without) without=${2:-}; shift 2 || { echo "usage: --without needs a library" >&2; exit 2; } ;;
    *) break ;;
    esac
done
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 [--wm openbox|metacity] [--centred] [--without LIBRARY] <program> [expected-title]" >&2
    exit 2
fi
case $wm in
'' | openbox | metacity) ;;
*) echo "usage: unknown window manager '$wm'" >&2; exit 2 ;;
esac
program=$1
title=${2:-FABRO}
name=$(basename -- "$program")
show_timeout=${SMOKE_SHOW_TIMEOUT:-15}
exit_timeout=${SMOKE_EXIT_TIMEOUT:-10}

say() { printf 'smoke: %s%s: %s\n' "$name" "${wm:+ (under $wm)}" "$*"; }

if [ ! -x "$program" ] || [ -d "$program" ]; then
    say "FAIL: '$program' is not an executable file"
    exit 2
fi
for tool in Xvfb python3 ${wm:+$wm xdotool}; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        say "FAIL: '$tool' is not installed"
        exit 2
    fi
done
if ! /usr/bin/python3 -c 'import Xlib' 2>/dev/null; then
    say "FAIL: 'python3-xlib' is not installed"
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/smoke-x11.XXXXXX")
xvfb_pid=
wm_pid=
watch_pid=
app_pid=
runner_pid=

# The program counts as running until its runner has recorded an exit status.
running() { [ ! -e "$work/app.status" ]; }

cleanup() {
    if [ -n "$app_pid" ] && running && kill -0 "$app_pid" 2>/dev/null; then
        kill -TERM "$app_pid" 2>/dev/null
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            kill -0 "$app_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$app_pid" 2>/dev/null
    fi
    if [ -n "$runner_pid" ]; then
        wait "$runner_pid" 2>/dev/null
    fi
    for pid in $watch_pid $wm_pid; do
        kill -TERM "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    if [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null; then
        # Not our child (xvfb.py started it): wait for it to be gone.
        for _ in $(seq 50); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# Show the program's own output when something went wrong.
fail() {
    say "FAIL: $*"
    if [ -s "$work/app.log" ]; then
        echo "---- program output (last 30 lines) ----" >&2
        tail -n 30 "$work/app.log" >&2
        echo "----------------------------------------" >&2
    fi
    exit 1
}

# Deadline helper: "ticks" of 0.1 s, so no timing arithmetic on floats.
ticks() { echo $(( $1 * 10 )); }

# --- X server ------------------------------------------------------------
read -r display xvfb_pid < <("$here/../x11/xvfb.py" start --log "$work/xvfb.log") || true
if [ -z "$display" ]; then
    say "FAIL: could not start Xvfb"
    sed 's/^/  xvfb: /' "$work/xvfb.log" >&2
    exit 2
fi
export DISPLAY="$display"

# --- window manager ------------------------------------------------------
if [ -n "$wm" ]; then
    # Its own private configuration and runtime folders, so that nothing of
    # the machine's desktop settings comes in.
    mkdir -m 700 "$work/wm-home" "$work/wm-runtime"
    (
        export HOME="$work/wm-home" XDG_CONFIG_HOME="$work/wm-home/.config" XDG_RUNTIME_DIR="$work/wm-runtime"
        export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
        unset DBUS_SESSION_BUS_ADDRESS
        exec "$wm" --sm-disable
    ) >"$work/wm.log" 2>&1 </dev/null &
    wm_pid=$!
    for _ in $(seq "$(ticks 10)"); do
        "$helper" wm >/dev/null 2>&1 && break
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! "$helper" wm >/dev/null 2>&1; then
        say "FAIL: could not start $wm"
        sed 's/^/  wm: /' "$work/wm.log" >&2
        exit 2
    fi
fi

# Every map and move of a window at the top of the tree, from before the
# program starts: a window that moves once shown has jumped before the
# player's eyes.
"$helper" watch 120 >"$work/watch.log" 2>&1 &
watch_pid=$!
until grep -q '^ready' "$work/watch.log" 2>/dev/null; do
    kill -0 "$watch_pid" 2>/dev/null || { say "FAIL: could not watch the screen"; exit 2; }
    sleep 0.05
done

# --- program -------------------------------------------------------------
mkdir -m 700 "$work/runtime"
# A small runner subshell starts the program, tells us its pid and records
# its exit status; bash's job notices ("Segmentation fault ...") then land in
# the program log instead of on our terminal.
(
    unset WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR="$work/runtime"
    if [ -n "$runner" ]; then
        unset QT_QPA_PLATFORM
        "$runner" "$program" &
    else
        export QT_QPA_PLATFORM=xcb
        "$program" &
    fi
    echo $! >"$work/app.pid"
    wait $!
    echo $? >"$work/app.status"
) >"$work/app.log" 2>&1 </dev/null &
runner_pid=$!
until [ -s "$work/app.pid" ] || [ -e "$work/app.status" ]; do
    sleep 0.05
done
app_pid=$(cat "$work/app.pid" 2>/dev/null)

# Collect the program's exit status into $status.
reap() {
    wait "$runner_pid" 2>/dev/null
    runner_pid=
    app_pid=
    status=$(cat "$work/app.status" 2>/dev/null)
    status=${status:-255}
}

# "status 134 (SIGABRT)" style description of an exit status.
describe() {
    if [ "$1" -gt 128 ] && sig=$(kill -l "$(( $1 - 128 ))" 2>/dev/null); then
        echo "status $1 (SIG$sig)"
    else
        echo "status $1"
    fi
}

window=
for _ in $(seq "$(ticks "$show_timeout")"); do
    if ! running; then
        reap
        fail "exited with $(describe "$status") before window '$title' was seen"
    fi
    window=$("$helper" find "$title" 2>"$work/helper.log" | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    seen=$("$helper" titles 2>/dev/null | sed "s/.*/'&'/" | paste -sd, - | sed 's/,/, /g')
    if [ -n "$seen" ]; then
        fail "no window titled '$title' within ${show_timeout} s (shown instead: $seen)"
    fi
    fail "no window titled '$title' within ${show_timeout} s (no window shown at all)"
fi

# Let the program finish its first paint and settle before closing.
sleep 0.5
if ! running; then
    reap
    fail "window '$title' shown, but the program exited by itself ($(describe "$status")) before it was closed"
fi

if [ -n "$without" ]; then
    loaded=$(awk '{ print $6 }' "/proc/$app_pid/maps" 2>/dev/null | sed 's|.*/||' | grep -m 1 -F -- "$without" || true)
    if [ -n "$loaded" ]; then
        fail "window '$title' shown, but the program has loaded $loaded"
    fi
fi

# --- placement -----------------------------------------------------------
top=$("$helper" top "$window")
read -r fx fy fw fh sw sh < <("$helper" frame "$window") || fail "window '$title' vanished"
place="${fw}x${fh} at $fx,$fy"
mapped=$(awk -v w="$top" '$1 == "map" && $2 == w { print $3, $4; exit }' "$work/watch.log")
[ -n "$mapped" ] || fail "window '$title' shown, but its mapping was not seen"
moves=$(awk -v w="$top" -v at="$mapped" '
    $1 == "map" && $2 == w { seen = 1; next }
    seen && $1 == "move" && $2 == w && ($3 " " $4) != at { n++ }
    END { print n + 0 }' "$work/watch.log")
# Wine maps a window first and places it after: its own doing, not the game's.
if [ "$moves" -ne 0 ] && [ -z "$runner" ]; then
    fail "window '$title' moved $moves time(s) after it was shown (now $place)"
fi
if [ -n "$centred" ]; then
    # Centre against centre, doubled so that no half pixel is lost.
    dx=$(( 2 * fx + fw - sw )); dy=$(( 2 * fy + fh - sh ))
    if [ "${dx#-}" -gt 4 ] || [ "${dy#-}" -gt 4 ]; then
        fail "window '$title' is not centred: $place on a ${sw}x${sh} screen"
    fi
    place="$place, centred"
fi

if [ -n "$play" ]; then
    read -r cx cy px py r g b <<< "$play"
    xdotool mousemove --window "$window" "$cx" "$cy" click 1 || fail "could not click the window at $cx,$cy"
    seen=
    for _ in $(seq "$(ticks 5)"); do
        seen=$(import -window "$window" -crop "1x1+$px+$py" txt:- 2>/dev/null | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | tail -n 1)
        [ "$seen" = "$r,$g,$b" ] && break
        sleep 0.1
    done
    [ "$seen" = "$r,$g,$b" ] || fail "clicked at $cx,$cy, but $px,$py shows ${seen:-nothing}, not $r,$g,$b"
    place="$place, played"
fi

if [ -n "$wm" ]; then
    # The window manager's own close key, pressed as the player does.
    if ! problem=$(xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>&1); then
        fail "window '$title' shown, but Alt+F4 could not be pressed: $problem"
    fi
elif ! problem=$("$helper" close "$window" 2>&1); then
    fail "window '$title' shown, but could not be closed: ${problem#xclose: }"
fi

for _ in $(seq "$(ticks "$exit_timeout")"); do
    running || break
    sleep 0.1
done
if running; then
    fail "window '$title' shown and closed, but the program still runs after ${exit_timeout} s"
fi
reap
if [ "$status" -ne 0 ]; then
    fail "window '$title' shown, closed, but exit $(describe "$status")"
fi
say "window '$title' shown ($place), closed, exit 0"
exit 0
