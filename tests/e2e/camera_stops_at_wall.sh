#!/usr/bin/env bash
# The third-person camera never shows the inside of a wall: in the TV level
# the vehicle stands 3 units in front of the brick wall, facing away from
# it, so that the camera's place 10 units behind the turret lies beyond
# the wall. The camera stops in front of the wall: the vehicle is in the
# picture, and no flat colour of a wall's inside fills it.
source "$(dirname "$0")/lib.sh"

python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" TubeTVLevel --no-intro \
  --move Durvo 34 0 0 --yaw Durvo 90 || fail "could not stage the level"

# Pixels of the colour $2 (an fx test) in the shot $1.
count_colour() {
  convert "$WORK/$1.png" -fx "$2 ? 1 : 0" -format "%[fx:int(mean*w*h)]" info:
}
# The vehicle's orange body and turret, lit or in shade.
ORANGE="(r>0.35 && g>0.55*r*0.6 && g<0.8*r && b<0.35*r)"

start_game
wait_for_window
wait_for_picture
xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool mousemove --window "$WINDOW" 640 360
# The level sets itself up and the camera settles behind the vehicle.
sleep 6
screenshot camera-at-wall
orange=$(count_colour camera-at-wall "$ORANGE")
# Below the HUD: a wall seen from inside is one flat, shaded colour.
colours=$(convert "$WORK/camera-at-wall.png" -crop 1280x520+0+200 +repage -format "%k" info:)
[ "$orange" -gt 3000 ] || fail "the vehicle is not in the picture ($orange orange pixels, $colours colours)"
[ "$colours" -ge 100 ] || fail "one flat colour fills the picture ($colours colours)"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (the vehicle shows in front of the wall: $orange orange pixels, $colours colours)"
