#!/bin/sh
# Makes the boss's face-screen textures with ImageMagick: a glowing face on
# a dark screen, 256x256, one picture per expression.
#   BossWink BossSmile   idle (the wink and the smile it alternates with)
#   BossDamaged BossAngry hurt, then angry
#   BossLaughing          the player was hurt
#   BossDeath             the screen going dark
set -e
here="$(cd "$(dirname "$0")" && pwd)"

# face NAME COLOUR DRAW... : the screen with the drawing commands in COLOUR.
face() {
    name=$1; colour=$2; shift 2
    convert -size 256x256 xc:'#0b0f14' \
        -fill none -stroke "$colour" -strokewidth 12 "$@" \
        -fill none -stroke '#1c2630' -strokewidth 6 -draw 'roundrectangle 3,3 252,252 18,18' \
        -depth 8 -strip "$here/$name.png"
}

open_eyes="circle 80,90 80,112 circle 176,90 176,112"
face BossSmile '#3fe0ff' -draw "$open_eyes" -draw 'arc 60,120 196,210 20,160'
face BossWink '#3fe0ff' -draw 'circle 80,90 80,112' -draw 'line 150,92 202,92' \
    -draw 'arc 60,120 196,210 20,160'
face BossDamaged '#ffb020' -draw 'line 58,72 102,112 line 102,72 58,112' \
    -draw 'line 154,72 198,112 line 198,72 154,112' -draw 'arc 70,170 186,230 200,340'
face BossAngry '#ff3030' -draw 'line 52,62 108,88 line 204,62 148,88' \
    -draw 'circle 82,106 82,120 circle 174,106 174,120' -draw 'line 70,190 186,190'
face BossLaughing '#70ff60' -draw 'arc 52,70 108,120 200,340 arc 148,70 204,120 200,340' \
    -fill '#70ff60' -draw 'arc 60,130 196,220 0,180'
face BossDeath '#3a3a3a' -draw 'line 58,72 102,112 line 102,72 58,112' \
    -draw 'line 154,72 198,112 line 198,72 154,112' -draw 'line 70,190 186,190'
