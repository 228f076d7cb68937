#!/usr/bin/env bash
# Draws the game's application icons: a white shirt on a hanger over a
# rounded square, one colour for each of the four programs so that a class
# can tell them apart in the menu. Writes a scalable SVG per program and the
# PNG sizes the desktop's icon theme looks for, next to this script.
#
# Usage: packaging/icons/make-icons.sh        (needs rsvg-convert, librsvg2-bin)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sizes=(16 22 24 32 48 64 128 256)

# program id, background colour, darker edge colour
programs=(
    "pl.fabro.projectfabro2 #17808f #0d4f59"
    "pl.fabro.fabro2 #3a63c8 #22397a"
    "pl.fabro.projectfabro #2f8a55 #1b5234"
    "pl.fabro.fabro #c4523a #7d3022"
)

icon_svg() { # colour edge
    local colour=$1 edge=$2
    cat <<SVG
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="back" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="$colour"/>
      <stop offset="1" stop-color="$edge"/>
    </linearGradient>
  </defs>
  <rect x="8" y="8" width="240" height="240" rx="48" fill="url(#back)"/>
  <!-- hook and shoulder bar of the hanger -->
  <path d="M128,80 V62 C128,44 150,42 152,58" fill="none" stroke="#e8e2d6" stroke-width="9" stroke-linecap="round"/>
  <path d="M128,80 L58,112 H198 Z" fill="none" stroke="#e8e2d6" stroke-width="9" stroke-linejoin="round"/>
  <!-- the shirt -->
  <path d="M100,100 L62,114 L30,160 L60,178 L78,154 V218 H178 V154 L196,178 L226,160 L194,114 L156,100
           C148,118 108,118 100,100 Z"
        fill="#ffffff" stroke="#26323a" stroke-width="6" stroke-linejoin="round"/>
  <path d="M100,100 L114,132 L128,112 L142,132 L156,100" fill="#dfe7ee" stroke="#26323a" stroke-width="5"
        stroke-linejoin="round"/>
  <path d="M128,116 V216" stroke="#26323a" stroke-width="4"/>
  <circle cx="136" cy="146" r="6" fill="$colour"/>
  <circle cx="136" cy="172" r="6" fill="$colour"/>
  <circle cx="136" cy="198" r="6" fill="$colour"/>
</svg>
SVG
}

for row in "${programs[@]}"; do
    read -r id colour edge <<<"$row"
    mkdir -p "$here/scalable"
    icon_svg "$colour" "$edge" >"$here/scalable/$id.svg"
    for size in "${sizes[@]}"; do
        mkdir -p "$here/${size}x${size}"
        rsvg-convert -w "$size" -h "$size" "$here/scalable/$id.svg" -o "$here/${size}x${size}/$id.png"
    done
done
