#!/bin/sh
# Makes the five skyboxes with ImageMagick: six 256x256 JPEG faces each
# (Right, Left, Top, Bottom, Front, Back = +X, -X, +Y, -Y, +Z, -Z). Side faces
# run from the sky colour at the top through the horizon to the ground.
set -e
here="$(cd "$(dirname "$0")" && pwd)"

# name sky horizon ground
make_sky() {
    dir="$here/$1"
    mkdir -p "$dir"
    convert -size 256x128 gradient:"$2-$3" \( -size 256x128 gradient:"$3-$4" \) -append \
        -quality 90 -strip "$dir/side.tmp.jpg"
    for face in Right Left Front Back; do
        cp "$dir/side.tmp.jpg" "$dir/$face.jpg"
    done
    rm "$dir/side.tmp.jpg"
    convert -size 256x256 xc:"$2" -quality 90 -strip "$dir/Top.jpg"
    convert -size 256x256 xc:"$4" -quality 90 -strip "$dir/Bottom.jpg"
}

make_sky Degraded '#4a4440' '#8a7a66' '#2e2620'
make_sky Level1 '#2a6fd6' '#bfe3ff' '#4b7a3a'
make_sky Level2 '#3b2a6b' '#ff9a4a' '#5a3a22'
make_sky Level3 '#05061a' '#3a2d6e' '#120d1e'
make_sky Whiteboard '#f4f4f4' '#ffffff' '#e6e6e6'

# A faint grid on the whiteboard's walls.
for face in Right Left Front Back Top Bottom; do
    convert "$here/Whiteboard/$face.jpg" -fill none -stroke '#c8d4e6' -strokewidth 1 \
        -draw 'path "M 0,64 L 256,64 M 0,128 L 256,128 M 0,192 L 256,192 M 64,0 L 64,256 M 128,0 L 128,256 M 192,0 L 192,256"' \
        -quality 90 -strip "$here/Whiteboard/$face.jpg"
done
# Stars in the night sky: the same fixed points on every face.
for face in Right Left Front Back Top; do
    convert "$here/Level3/$face.jpg" -fill '#e8e8ff' \
        -draw 'point 20,14 point 71,40 point 133,22 point 190,57 point 240,9 point 35,88 point 101,70 point 162,96 point 222,80 point 9,50' \
        -quality 90 -strip "$here/Level3/$face.jpg"
done
