#!/usr/bin/env bash
# Without a display a program says so in one line and exits non-zero,
# instead of aborting with a long message.
set -u
program=$1
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
lines=$(printf '%s\n' "$out" | grep -c .)
if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "DISPLAY" <<<"$out"; then
    echo "expected one line about DISPLAY and exit 1, got exit $status:"
    echo "$out"
    exit 1
fi
out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$program" 2>&1)
status=$?
if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$out" | grep -c .)" -ne 1 ]; then
    echo "expected one line and exit 1 for a display that is not running, got exit $status:"
    echo "$out"
    exit 1
fi
echo "$out"
