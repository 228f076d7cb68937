#!/usr/bin/env bash
# The game in a browser: the site that the browser build made, played in
# headless Chromium (tests/web/pages.py). The pages' pictures are kept in
# build-web/screenshots/ for a look.
set -euo pipefail
exec /usr/bin/python3 "$FABRO_TOP/tests/web/pages.py" "$FABRO_BUILD/site" "$FABRO_BUILD/screenshots"
