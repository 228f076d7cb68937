#!/usr/bin/env bash
# Each program, started for real on an X server, shows its window titled
# "FABRO" and ends cleanly when the window is closed from its frame; once
# with the usual locale and once with LANG=C.
set -euo pipefail
: "${FABRO_TOP:?}" "${FABRO_BUILD:?}"
for name in PROJECTFABRO2 fabro2 PROJECTFABRO FABRO; do
    program="$FABRO_BUILD/apps/$name/$name"
    "$FABRO_TOP/tools/smoke-x11.sh" "$program" FABRO
    LANG=C LC_ALL=C "$FABRO_TOP/tools/smoke-x11.sh" "$program" FABRO
done
