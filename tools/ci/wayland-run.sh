#!/usr/bin/env bash
# Runs one command as a native Wayland client of a private, headless weston
# compositor, and exits with the command's status.
#
# Usage: tools/ci/wayland-run.sh <command> [args...]
#
# Exits 2 when weston or Qt's Wayland platform is missing or weston does not
# come up.
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 <command> [args...]" >&2
    exit 2
fi
say() { printf 'wayland: %s\n' "$*"; }
if ! command -v weston >/dev/null 2>&1; then
    say "FAIL: weston is not installed"
    exit 2
fi
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    say "FAIL: Qt's Wayland platform (qt6-wayland) is not installed"
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/wayland-run.XXXXXX")
chmod 700 "$work"
weston_pid=
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill -TERM "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

export XDG_RUNTIME_DIR="$work"
socket=wayland-fabro
(
    unset DISPLAY WAYLAND_DISPLAY
    exec weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=1024 \
        --idle-time=0 --no-config
) >"$work/weston.log" 2>&1 </dev/null &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$work/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$work/$socket" ]; then
    say "FAIL: weston did not come up"
    sed 's/^/  weston: /' "$work/weston.log" >&2
    exit 2
fi

status=0
(
    unset DISPLAY
    export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
    exec "$@"
) || status=$?
if ! kill -0 "$weston_pid" 2>/dev/null; then
    say "FAIL: weston ended while the command ran"
    sed 's/^/  weston: /' "$work/weston.log" >&2
    exit 1
fi
exit "$status"
