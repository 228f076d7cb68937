#!/usr/bin/env bash
# Paints the main window's background picture: a small clothes atelier with
# a rail of shirts and trousers, a shelf of fabric rolls, a dress form and
# two pendant lamps.  Pure ImageMagick drawing, no randomness, so every run
# gives the same picture.
#
# Usage: tools/build/make-photograph.sh [--scale N] [output.jpg]
#
# The scene is laid out in the picture's 790 x 547 pixels; --scale N draws
# the same scene at N times as many pixels in each direction for screens of
# that density, every shape drawn at that size rather than the small picture
# enlarged.  The default output is resources/photograph.jpg, or
# resources/photograph@Nx.jpg with a scale.

set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
S=1
if [[ ${1:-} == --scale ]]; then
    S=${2:-}
    shift 2 || true
fi
if ! [[ $S =~ ^[1-9]$ ]]; then
    echo "usage: $0 [--scale N] [output.jpg]   (N from 1 to 9)" >&2
    exit 2
fi
suffix=""
((S == 1)) || suffix="@${S}x"
out=${1:-"$(cd "$here/../.." && pwd)/resources/photograph$suffix.jpg"}
W=790
H=547
WALL=408          # where the wall meets the floor

# Every drawing below is given in the scene's own pixels: an MVG affine
# prefix scales it, and the sizes of the pictures, blurs and offsets are
# multiplied by S.  At scale 1 the prefix is empty, so the commands are the
# very ones that made the committed picture.
A=""
((S == 1)) || A="affine $S,0,0,$S,0,0
"
SW=$((W * S))
SH=$((H * S))
SWALL=$((WALL * S))

tmp=$(mktemp -d "${TMPDIR:-/tmp}/photograph.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# ---------------------------------------------------------------------------
# Shapes.  Each helper prints MVG drawing commands.

# hanger CX TOPY : hook over the rail and a wooden shoulder bar
hanger() {
    local cx=$1 y=$2
    cat <<EOF
push graphic-context
  fill none stroke '#8d8d8d' stroke-width 2.2 stroke-linecap round
  path 'M $cx,$((y - 2)) L $cx,$((y - 24)) Q $cx,$((y - 32)) $((cx + 5)),$((y - 32)) Q $((cx + 10)),$((y - 32)) $((cx + 10)),$((y - 25))'
  stroke '#7b5234' stroke-width 5
  path 'M $((cx - 35)),$((y + 12)) Q $((cx - 16)),$((y - 1)) $cx,$((y - 2)) Q $((cx + 16)),$((y - 1)) $((cx + 35)),$((y + 12))'
pop graphic-context
EOF
}

# shirt CX TOPY BODY-COLOUR DARK-COLOUR : long-sleeved shirt on a hanger
shirt() {
    local cx=$1 y=$2 c=$3 d=$4
    hanger "$cx" "$y"
    cat <<EOF
push graphic-context
  fill '$c' stroke '$d' stroke-width 1
  path 'M $((cx - 12)),$((y + 1)) L $((cx - 33)),$((y + 9)) Q $((cx - 44)),$((y + 16)) $((cx - 46)),$((y + 34))
        L $((cx - 50)),$((y + 118)) L $((cx - 37)),$((y + 121)) L $((cx - 34)),$((y + 48))
        L $((cx - 33)),$((y + 176)) Q $cx,$((y + 182)) $((cx + 33)),$((y + 176))
        L $((cx + 34)),$((y + 48)) L $((cx + 37)),$((y + 121)) L $((cx + 50)),$((y + 118))
        L $((cx + 46)),$((y + 34)) Q $((cx + 44)),$((y + 16)) $((cx + 33)),$((y + 9))
        L $((cx + 12)),$((y + 1)) Z'
  fill '$d' stroke none
  rectangle $((cx - 50)),$((y + 110)) $((cx - 37)),$((y + 121))
  rectangle $((cx + 37)),$((y + 110)) $((cx + 50)),$((y + 121))
  fill '$c' stroke '$d' stroke-width 1
  polygon $((cx - 12)),$((y + 1)) $((cx - 1)),$((y + 16)) $((cx - 9)),$((y + 22)) $((cx - 16)),$((y + 5))
  polygon $((cx + 12)),$((y + 1)) $((cx + 1)),$((y + 16)) $((cx + 9)),$((y + 22)) $((cx + 16)),$((y + 5))
  stroke '$d' stroke-width 1 fill none
  line $cx,$((y + 16)) $cx,$((y + 178))
  fill '$d' stroke none
  circle $((cx + 3)),$((y + 34)) $((cx + 4)),$((y + 35))
  circle $((cx + 3)),$((y + 62)) $((cx + 4)),$((y + 63))
  circle $((cx + 3)),$((y + 90)) $((cx + 4)),$((y + 91))
  circle $((cx + 3)),$((y + 118)) $((cx + 4)),$((y + 119))
  circle $((cx + 3)),$((y + 146)) $((cx + 4)),$((y + 147))
pop graphic-context
EOF
}

# jacket CX TOPY COLOUR DARK : longer jacket with lapels and a pocket
jacket() {
    local cx=$1 y=$2 c=$3 d=$4
    hanger "$cx" "$y"
    cat <<EOF
push graphic-context
  fill '$c' stroke '$d' stroke-width 1
  path 'M $((cx - 11)),$y L $((cx - 36)),$((y + 8)) Q $((cx - 47)),$((y + 15)) $((cx - 49)),$((y + 36))
        L $((cx - 52)),$((y + 150)) L $((cx - 39)),$((y + 152)) L $((cx - 37)),$((y + 60))
        L $((cx - 38)),$((y + 196)) Q $cx,$((y + 201)) $((cx + 38)),$((y + 196))
        L $((cx + 37)),$((y + 60)) L $((cx + 39)),$((y + 152)) L $((cx + 52)),$((y + 150))
        L $((cx + 49)),$((y + 36)) Q $((cx + 47)),$((y + 15)) $((cx + 36)),$((y + 8))
        L $((cx + 11)),$y Z'
  fill '#e9e4da' stroke none
  polygon $((cx - 11)),$y $((cx + 11)),$y $cx,$((y + 62))
  fill '$c' stroke '$d' stroke-width 1
  polygon $((cx - 11)),$y $((cx - 2)),$((y + 92)) $((cx - 17)),$((y + 40)) $((cx - 10)),$((y + 34)) $((cx - 20)),$((y + 6))
  polygon $((cx + 11)),$y $((cx + 2)),$((y + 92)) $((cx + 17)),$((y + 40)) $((cx + 10)),$((y + 34)) $((cx + 20)),$((y + 6))
  fill none stroke '$d' stroke-width 1.5
  line $((cx - 30)),$((y + 130)) $((cx - 12)),$((y + 130))
  line $((cx + 12)),$((y + 130)) $((cx + 30)),$((y + 130))
  line $((cx + 16)),$((y + 58)) $((cx + 29)),$((y + 58))
  fill '$d' stroke none
  circle $((cx + 2)),$((y + 104)) $((cx + 4)),$((y + 105))
  circle $((cx + 2)),$((y + 136)) $((cx + 4)),$((y + 137))
pop graphic-context
EOF
}

# trousers CX TOPY COLOUR DARK : trousers hanging by the waist from a clip bar
trousers() {
    local cx=$1 y=$2 c=$3 d=$4
    cat <<EOF
push graphic-context
  fill none stroke '#8d8d8d' stroke-width 2.2 stroke-linecap round
  path 'M $cx,$((y - 5)) L $cx,$((y - 24)) Q $cx,$((y - 32)) $((cx + 5)),$((y - 32)) Q $((cx + 10)),$((y - 32)) $((cx + 10)),$((y - 25))'
  stroke '#6f6f6f' stroke-width 3
  line $((cx - 32)),$((y - 5)) $((cx + 32)),$((y - 5))
  fill '$c' stroke '$d' stroke-width 1
  path 'M $((cx - 29)),$y L $((cx + 29)),$y L $((cx + 33)),$((y + 236)) L $((cx + 4)),$((y + 236))
        L $((cx + 1)),$((y + 78)) L $((cx - 1)),$((y + 78)) L $((cx - 4)),$((y + 236)) L $((cx - 33)),$((y + 236)) Z'
  fill '$d' stroke none
  rectangle $((cx - 29)),$y $((cx + 29)),$((y + 9))
  fill '#5e5e5e'
  rectangle $((cx - 25)),$((y - 8)) $((cx - 19)),$((y + 5))
  rectangle $((cx + 19)),$((y - 8)) $((cx + 25)),$((y + 5))
  fill none stroke '$d' stroke-width 1
  line $((cx - 17)),$((y + 12)) $((cx - 18)),$((y + 234))
  line $((cx + 17)),$((y + 12)) $((cx + 18)),$((y + 234))
  line $((cx + 2)),$((y + 10)) $((cx + 1)),$((y + 60))
pop graphic-context
EOF
}

# dress CX TOPY COLOUR DARK : sleeveless dress with a flared skirt
dress() {
    local cx=$1 y=$2 c=$3 d=$4
    hanger "$cx" "$y"
    cat <<EOF
push graphic-context
  fill '$c' stroke '$d' stroke-width 1
  path 'M $((cx - 13)),$y L $((cx - 30)),$((y + 8)) Q $((cx - 27)),$((y + 34)) $((cx - 30)),$((y + 52))
        Q $((cx - 22)),$((y + 78)) $((cx - 22)),$((y + 92)) L $((cx - 50)),$((y + 236))
        Q $cx,$((y + 248)) $((cx + 50)),$((y + 236)) L $((cx + 22)),$((y + 92))
        Q $((cx + 22)),$((y + 78)) $((cx + 30)),$((y + 52)) Q $((cx + 27)),$((y + 34)) $((cx + 30)),$((y + 8))
        L $((cx + 13)),$y Q $cx,$((y + 20)) $((cx - 13)),$y Z'
  fill '$d' stroke none
  path 'M $((cx - 23)),$((y + 86)) L $((cx + 23)),$((y + 86)) L $((cx + 22)),$((y + 94)) L $((cx - 22)),$((y + 94)) Z'
  fill none stroke '$d' stroke-width 1
  line $((cx - 10)),$((y + 96)) $((cx - 26)),$((y + 238))
  line $((cx + 10)),$((y + 96)) $((cx + 26)),$((y + 238))
  line $cx,$((y + 96)) $cx,$((y + 242))
pop graphic-context
EOF
}

# roll CX CY R COLOUR DARK : bolt of cloth seen from its end
roll() {
    local cx=$1 cy=$2 r=$3 c=$4 d=$5
    cat <<EOF
push graphic-context
  fill '$c' stroke '$d' stroke-width 1
  circle $cx,$cy $((cx + r)),$cy
  fill none stroke '$d' stroke-width 0.8
  circle $cx,$cy $((cx + r * 3 / 4)),$cy
  circle $cx,$cy $((cx + r / 2)),$cy
  fill '#c9a878' stroke '#8c6c45' stroke-width 1
  circle $cx,$cy $((cx + 6)),$cy
  fill '#3b2d20' stroke none
  circle $cx,$cy $((cx + 3)),$cy
pop graphic-context
EOF
}

# stack X Y W COLOUR DARK N : N folded pieces of cloth lying on top of each other
stack() {
    local x=$1 y=$2 w=$3 c=$4 d=$5 n=$6 i
    for ((i = 0; i < n; i++)); do
        local top=$((y - (i + 1) * 9)) shift=$(( (i % 2) * 3 ))
        echo "fill '$c' stroke '$d' stroke-width 1"
        echo "roundrectangle $((x + shift)),$top $((x + w + shift)),$((top + 9)) 3,3"
    done
}

# ---------------------------------------------------------------------------
# 1. Wall: warm plaster, faint striped wallpaper, light pooled under the lamps.

convert -size ${SW}x${SWALL} gradient:'#b98f6c'-'#dcc3a1' "$tmp/wall0.png"
convert -size ${SW}x${SWALL} xc:none -fill '#ffffff10' \
    -draw "$A$(for ((x = 8; x < W; x += 34)); do echo "rectangle $x,0 $((x + 14)),$WALL"; done)" \
    "$tmp/stripes.png"
convert -size ${SW}x${SWALL} xc:black -fill '#fff2d8' \
    -draw "${A}ellipse 250,80 170,150 0,360" -draw "${A}ellipse 520,80 170,150 0,360" \
    -blur 0x$((70 * S)) "$tmp/glow.png"
convert "$tmp/wall0.png" "$tmp/stripes.png" -composite \
    "$tmp/glow.png" -compose Screen -composite \
    -fill '#8a6a4e' -draw "${A}rectangle 0,$((WALL - 14)) $W,$WALL" \
    -fill '#a7825f' -draw "${A}rectangle 0,$((WALL - 14)) $W,$((WALL - 11))" \
    "$tmp/wall.png"

# 2. Floor: oak boards running towards the wall.

FH=$((H - WALL))
SFH=$((FH * S))
# Boards run towards the wall, their edges converging on a point above the
# floor; each board has its own shade and a few butt joints at staggered depths.
PLANK=44
floor_boards() {
    local shades=('#8e6748' '#86603f' '#93694a' '#8a6444' '#805b3d' '#916b4b' '#875f41')
    local i xb xt xb2 xt2 y xa xz
    for ((i = 0; i < 60; i++)); do
        xb=$((-900 + i * PLANK)); xb2=$((xb + PLANK))
        xt=$((395 + (xb - 395) * (WALL - 160) / (H - 160)))
        xt2=$((395 + (xb2 - 395) * (WALL - 160) / (H - 160)))
        echo "fill '${shades[$(( (i * 5) % 7 ))]}' stroke '#5e412b' stroke-width 0.9"
        echo "polygon $xt,0 $xt2,0 $xb2,$FH $xb,$FH"
        for y in $(( (i * 53) % 37 + 4 )) $(( (i * 31) % 43 + 58 )) $(( (i * 17) % 23 + 112 )); do
            xa=$((xt + (xb - xt) * y / FH)); xz=$((xt2 + (xb2 - xt2) * y / FH))
            echo "line $xa,$y $xz,$y"
        done
    done
}
convert -size ${SW}x${SFH} xc:'#86603f' -draw "$A$(floor_boards)" \
    \( -size ${SW}x${SFH} gradient:'#ffffff'-'#c8b8a8' \) -compose Multiply -composite \
    "$tmp/floor0.png"
# a soft sheen of lamp light on the boards
convert -size ${SW}x${SFH} xc:black -fill '#5a4630' \
    -draw "${A}ellipse 360,40 260,40 0,360" -blur 0x$((30 * S)) "$tmp/sheen.png"
convert "$tmp/floor0.png" "$tmp/sheen.png" -compose Screen -composite "$tmp/floor.png"

convert -size ${SW}x${SH} xc:none "$tmp/wall.png" -geometry +0+0 -composite \
    "$tmp/floor.png" -geometry +0+$SWALL -composite "$tmp/room.png"

# 3. A rug under the rail.

convert -size ${SW}x${SH} xc:none \
    -fill '#7b3f37' -draw "${A}polygon 120,432 560,432 610,520 70,520" \
    -fill none -stroke '#c49a5c' -strokewidth 3 -draw "${A}polygon 134,438 546,438 590,512 90,512" \
    -stroke '#5d2c27' -strokewidth 1.5 -draw "${A}polygon 146,444 534,444 572,505 108,505" \
    "$tmp/rug.png"

# 4. Furniture and clothes, drawn on a transparent layer.

RAIL_Y=118
{
    # shelf unit on the right
    echo "fill '#8b603e' stroke '#5e3f27' stroke-width 1"
    echo "rectangle 588,70 776,446"
    echo "fill '#6b4a30' stroke none"
    echo "rectangle 598,80 766,440"
    for sy in 168 266 364; do
        echo "fill '#9a6d47' stroke '#5e3f27' stroke-width 1"
        echo "rectangle 596,$sy 768,$((sy + 9))"
    done
    echo "fill '#9a6d47' stroke '#5e3f27' stroke-width 1"
    echo "rectangle 584,62 780,71"
    # bolts of cloth: two rows on each shelf
    roll 621 145 22 '#5a6f8c' '#3f4f66'; roll 665 145 22 '#c7b28a' '#9b8762'
    roll 709 145 22 '#8e4a4f' '#683538'; roll 745 150 17 '#d9d2c4' '#aaa292'
    roll 643 106 22 '#7e9277' '#5b6c56'; roll 687 106 22 '#c48a5a' '#955f38'
    roll 731 108 20 '#4b4f5c' '#34373f'
    roll 621 243 22 '#b8a2b8' '#8d778d'; roll 665 243 22 '#3f5a5a' '#2c4141'
    roll 709 243 22 '#d6b35e' '#a8873c'; roll 745 248 17 '#9aa8b6' '#74818d'
    roll 643 204 22 '#a46a58' '#7b4b3d'; roll 687 204 22 '#e2dccf' '#b3ab9b'
    # folded cloth on the lower shelves
    stack 604 364 72 '#aab6c4' '#7e8a97' 4
    stack 686 364 74 '#c98f7e' '#9b6758' 5
    stack 604 440 72 '#7d8b6f' '#5a6650' 3
    stack 686 440 74 '#d8c9a6' '#a99a78' 4

    # the clothes rail: two uprights, the bar, feet with castors
    echo "fill none stroke '#9b9b9f' stroke-width 5 stroke-linecap round"
    echo "line 112,$RAIL_Y 112,478"
    echo "line 524,$RAIL_Y 524,478"
    echo "stroke '#b4b4b8' stroke-width 6"
    echo "line 106,$RAIL_Y 530,$RAIL_Y"
    echo "stroke '#8f8f93' stroke-width 5"
    echo "line 82,478 142,478"
    echo "line 494,478 554,478"
    echo "fill '#333333' stroke none"
    for x in 86 138 498 550; do echo "circle $x,486 $((x + 5)),486"; done

    # what hangs on it, left to right
    Y=$((RAIL_Y + 24))
    shirt    166 $Y '#e9e6df' '#b9b4aa'
    trousers 218 $Y '#3d4a66' '#2a344a'
    shirt    266 $Y '#a9c0d6' '#7f97ad'
    jacket   320 $Y '#8a6a4a' '#5f4630'
    shirt    374 $Y '#c99b4b' '#9c7534'
    trousers 423 $Y '#b4a07e' '#8a7858'
    dress    470 $Y '#8f9e86' '#67745f'

    # dress form on the left with a tape measure over its shoulders
    echo "fill none stroke '#5b4430' stroke-width 5"
    echo "line 52,318 52,470"
    echo "stroke-width 4"
    echo "line 52,466 24,492"; echo "line 52,466 80,492"; echo "line 52,466 52,496"
    echo "fill '#d9c9aa' stroke '#a8967a' stroke-width 1"
    echo "path 'M 42,150 Q 52,144 62,150 L 64,160 Q 86,166 90,184 Q 92,206 84,226 Q 76,244 78,262 Q 88,290 86,316 Q 52,326 18,316 Q 16,290 26,262 Q 28,244 20,226 Q 12,206 14,184 Q 18,166 40,160 Z'"
    echo "fill '#5b4430' stroke none"
    echo "roundrectangle 44,138 60,151 3,3"
    echo "fill none stroke '#d8b84a' stroke-width 2.5"
    echo "path 'M 38,206 Q 36,180 44,160 Q 52,154 60,160 Q 68,180 64,232'"

    # wall clock above the dress form
    echo "fill '#3f3128' stroke none"
    echo "circle 58,72 82,72"
    echo "fill '#efe6d2'"
    echo "circle 58,72 78,72"
    echo "stroke '#3f3128' stroke-width 2 stroke-linecap round"
    echo "line 58,72 49,66"; echo "line 58,72 68,59"
    echo "stroke-width 1.5"
    echo "line 58,55 58,58"; echo "line 58,86 58,89"; echo "line 41,72 44,72"; echo "line 72,72 75,72"
} >"$tmp/objects.mvg"

convert -size ${SW}x${SH} xc:none -draw "$A$(cat "$tmp/objects.mvg")" "$tmp/objects0.png"

# Soft folds and light from the upper left on everything in the layer.
convert -size ${SH}x${SW} gradient:'#ffffff'-'#000000' -rotate 90 \
    -function Sinusoid 23,0,0.07,0.5 "$tmp/foldsA.png"
convert -size ${SH}x${SW} gradient:'#ffffff'-'#000000' -rotate 90 \
    -function Sinusoid 61,40,0.04,0.5 "$tmp/foldsB.png"
convert -size ${SW}x${SH} gradient:'#8c8c8c'-'#5a5a5a' "$tmp/light.png"
convert "$tmp/foldsA.png" "$tmp/foldsB.png" -compose Multiply -composite \
    "$tmp/light.png" -compose Multiply -composite -level 0%,60% "$tmp/shade.png"
convert "$tmp/objects0.png" "$tmp/shade.png" -compose Overlay -composite \
    "$tmp/objects0.png" -compose DstIn -composite "$tmp/objects.png"

# Their shadow on the wall and floor.
convert "$tmp/objects.png" -alpha extract -blur 0x$((9 * S)) \
    -background black -alpha shape -channel A -evaluate multiply 0.38 +channel \
    "$tmp/shadow.png"

# 5. Pendant lamps hanging into the picture, with a warm halo.

{
    for cx in 250 520; do
        echo "fill none stroke '#3c3a36' stroke-width 1.5"
        echo "line $cx,0 $cx,30"
        echo "fill '#2f4a3f' stroke '#22352d' stroke-width 1"
        echo "path 'M $((cx - 8)),30 L $((cx + 8)),30 L $((cx + 26)),56 L $((cx - 26)),56 Z'"
        echo "fill '#c8a35a' stroke none"
        echo "rectangle $((cx - 26)),54 $((cx + 26)),57"
        echo "fill '#fff6dc'"
        echo "ellipse $cx,58 14,4 0,360"
    done
} >"$tmp/lamps.mvg"
convert -size ${SW}x${SH} xc:none -draw "$A$(cat "$tmp/lamps.mvg")" "$tmp/lamps.png"
convert -size ${SW}x${SH} xc:black -fill '#ffe5b0' \
    -draw "${A}ellipse 250,64 46,22 0,360" -draw "${A}ellipse 520,64 46,22 0,360" \
    -blur 0x$((22 * S)) "$tmp/halo.png"

# 6. Put it together, then soften it like a photograph: slight blur, warm
#    vignette, contrast eased so small controls stay readable on top of it.
#    The blur only takes the edges off the drawn pixels, so it stays the
#    same in pixels at every scale: the denser picture is the sharper one.

convert -size ${SW}x${SH} radial-gradient:'#ffffff'-'#9c8b78' \
    -resize ${SW}x${SH}! "$tmp/vignette.png"

convert "$tmp/room.png" \
    "$tmp/rug.png" -compose Over -composite \
    \( "$tmp/shadow.png" -roll +$((12 * S))+$((8 * S)) \) -compose Over -composite \
    "$tmp/objects.png" -compose Over -composite \
    "$tmp/lamps.png" -compose Over -composite \
    "$tmp/halo.png" -compose Screen -composite \
    "$tmp/vignette.png" -compose Multiply -composite \
    -blur 0x0.7 \
    +level 6%,96% -modulate 100,88,100 \
    -strip -interlace None -sampling-factor 2x2 -quality 85 \
    "$tmp/photograph.jpg"

mkdir -p "$(dirname "$out")"
mv "$tmp/photograph.jpg" "$out"
echo "wrote $out ($(identify -format '%wx%h' "$out"), $(stat -c %s "$out") bytes)"
