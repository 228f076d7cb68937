#!/usr/bin/env bash
# Takes the README's pictures of PROJECTFABRO2 from the real program, drawn
# without a display: the main window at start, the product editor, the order
# window and the file window; and the first window of PROJECTFABRO and FABRO.
# The metainfo's screenshots are these files. The file window lists the folder it starts in,
# so it starts in a small scratch folder tree made here, and nobody's own
# folders show.
#
# Usage: tools/dev/screenshots.sh [build-dir]    (default build; writes docs/screenshots)
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
render="$build/tools/dev/render/fabro-render"
out="$top/docs/screenshots"
[ -x "$render" ] || { echo "screenshots: no $render; build first" >&2; exit 1; }
mkdir -p "$out"

export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 QT_LOGGING_RULES='qt.qpa.*=false'
shoot() { "$render" PROJECTFABRO2 "$@" 2>/dev/null; }

shoot "shot:Form1=$out/main-window.png"
shoot click:CMDFIRMA "pick:LISTMENUFIRMA=1. EDYTOR PRODUKTÓW" \
    choose:COMPRODUKT=KOSZULE choose:COMKOLOR=NIEBIESKI choose:COMSTYL=KLASYCZNY \
    choose:COMDODATKI=DOBRE choose:COMJEANS=STANDART \
    "shot:Form1=$out/product-editor.png"
shoot click:CMDFIRMA "pick:LISTMENUFIRMA=6. ZAMÓWIENIA" "pick:LISTMENUZAM=2. KOSZULE" \
    "pick:listwmagazynie=2. KOSZULE" "shot:frmzamowienie=$out/order-window.png"

"$render" PROJECTFABRO "shot:Form1=$out/projectfabro-main-window.png" 2>/dev/null
"$render" FABRO "shot:Form1=$out/fabro-main-window.png" 2>/dev/null

# A fixed path, so that every run draws the same picture.
scratch="${TMPDIR:-/tmp}/fabro"
rm -rf "$scratch"
mkdir -p "$scratch/gry/klasa-1a" "$scratch/gry/klasa-1b" "$scratch/gry/klasa-2a"
touch "$scratch/gry/fabromojagra" "$scratch/gry/sklep-szkolny" "$scratch/gry/wiosna-2006"
(cd "$scratch/gry" && shoot menu:mnladuj "shot:Form2=$out/file-window.png")
rm -rf "$scratch"
ls "$out"
