#!/bin/sh
# Makes the renderer's own textures with ImageMagick:
#   Morvane_logo_red.png  the splash logo (red name over a red bar, on black)
#   Noises/Noise.png      grey value noise for the night-vision effect
#   DeadScreen.png        the death screen overlay (dark red, clear centre)
set -e
here="$(cd "$(dirname "$0")" && pwd)"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

convert -size 512x256 xc:black \
    -font "$font" -pointsize 96 -fill '#d01010' -gravity north -annotate +0+40 'Morvane' \
    -fill '#d01010' -draw 'rectangle 96,190 416,214' \
    -depth 8 -strip "$here/Morvane_logo_red.png"

mkdir -p "$here/Noises"
convert -seed 7 -size 64x64 xc:gray +noise Random -colorspace Gray \
    -filter Gaussian -resize 256x256 -normalize -depth 8 -strip "$here/Noises/Noise.png"

convert -size 512x288 radial-gradient:'none-#5a0000' \
    -font "$font" -pointsize 56 -fill '#ff2020' -gravity center -annotate +0+0 'DESTROYED' \
    -depth 8 -strip "$here/DeadScreen.png"
