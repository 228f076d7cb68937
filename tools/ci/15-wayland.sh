#!/usr/bin/env bash
# Each program natively on Wayland: a headless weston compositor, Qt's
# Wayland platform, and the desktop test (tests/desktop) that starts each
# program, switches between its windows and closes it through the close
# request, requiring a clean end. What Wayland does not let a client do,
# place its own windows, is not asked of it there.
set -euo pipefail
: "${FABRO_TOP:?}" "${FABRO_BUILD:?}"
exec "$FABRO_TOP/tools/ci/wayland-run.sh" "$FABRO_BUILD/tests/desktop/tst_desktop"
