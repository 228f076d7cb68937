#!/usr/bin/env bash
# Each program, started for real on an X server, shows its window titled
# "FABRO" and ends cleanly when the window is closed from its frame; once
# with the usual locale and once with LANG=C.
set -euo pipefail
: "${FABRO_TOP:?}" "${FABRO_BUILD:?}"
# The build's list of programs: a name, a tab and the executable a line.
mapfile -t programs < <(cut -f2 "$FABRO_BUILD/programs.txt")
[ "${#programs[@]}" -gt 0 ] || { echo "no programs listed in $FABRO_BUILD/programs.txt" >&2; exit 1; }
for program in "${programs[@]}"; do
    "$FABRO_TOP/tools/smoke-x11.sh" "$program" FABRO
    LANG=C LC_ALL=C "$FABRO_TOP/tools/smoke-x11.sh" "$program" FABRO
done
