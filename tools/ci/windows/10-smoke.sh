#!/usr/bin/env bash
# Each Windows program, started under Wine on an X server, shows its window
# titled "FABRO" and ends cleanly when the window is closed from its frame:
# on a bare server and under a window manager.
set -euo pipefail
: "${FABRO_TOP:?}" "${FABRO_BUILD:?}"
smoke="$FABRO_TOP/tools/ci/smoke-x11.sh"
mapfile -t programs < "$FABRO_BUILD/programs.txt"
[ "${#programs[@]}" -gt 0 ] || { echo "no programs listed in $FABRO_BUILD/programs.txt" >&2; exit 1; }
# Wine starts its own services with the first program of a prefix.
export SMOKE_SHOW_TIMEOUT=${SMOKE_SHOW_TIMEOUT:-60} SMOKE_EXIT_TIMEOUT=${SMOKE_EXIT_TIMEOUT:-30}
for line in "${programs[@]}"; do
    program=${line#*$'\t'}
    "$smoke" --wine "$FABRO_BUILD/wine-run" "$program" FABRO
    "$FABRO_BUILD/wine-run" --stop || true
    "$smoke" --wine "$FABRO_BUILD/wine-run" --wm openbox "$program" FABRO
    "$FABRO_BUILD/wine-run" --stop || true
done
