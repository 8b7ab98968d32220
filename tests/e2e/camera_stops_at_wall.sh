#!/usr/bin/env bash
# The third-person camera never shows the inside of a wall: the vehicle
# stands just in front of a wall, facing away from it, so that the camera's
# place 10 units behind the turret lies beyond it. The camera stops in
# front of the wall: the vehicle is in the picture, and no flat colour of a
# wall's inside fills it. Two places: the TV level's brick wall, and the
# coats hanging before LevelCloset's back wall.
source "$(dirname "$0")/lib.sh"

# Pixels of the colour $2 (an fx test) in the shot $1, where the vehicle
# stands in the picture (the bottom middle).
vehicle_area_pixels() {
  convert "$WORK/$1.png" -crop 400x200+440+520 +repage -fx "$2 ? 1 : 0" -format "%[fx:int(mean*w*h)]" info:
}
# The vehicle's orange body and turret, lit or in shade (not the skies'
# orange, which holds more blue).
ORANGE="(r>0.3 && g>0.4*r && g<0.75*r && b<0.25*r)"

# $1 the level, $2 a label, then the vehicle's place and heading.
camera_case() {
  local level="$1" label="$2" x="$3" z="$4" yaw="$5" orange colours
  rm -rf "$WORK/assets"
  cp -r "$SOURCE_ASSETS" "$WORK/assets"
  python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" "$level" --no-intro \
    --move Durvo "$x" 0 "$z" --yaw Durvo "$yaw" || fail "could not stage $level"
  start_game_drawn
  pointer_in_middle
  # The level sets itself up and the camera settles behind the vehicle.
  sleep 6
  screenshot "camera-at-$label"
  orange=$(vehicle_area_pixels "camera-at-$label" "$ORANGE")
  # Below the HUD: a wall seen from inside is one flat, shaded colour.
  colours=$(convert "$WORK/camera-at-$label.png" -crop 1280x520+0+200 +repage -format "%k" info:)
  [ "$orange" -gt 3000 ] || fail "$label: the vehicle is not in the picture ($orange orange pixels, $colours colours)"
  [ "$colours" -ge 100 ] || fail "$label: one flat colour fills the picture ($colours colours)"
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "$label: exit code $GAME_STATUS"
  RESULTS="${RESULTS:-} $label: $orange orange pixels, $colours colours;"
}

# The brick wall's face toward +x is at x 30.75; the vehicle faces +x.
camera_case TubeTVLevel brick-wall 34 0 90
# The coats hang at z -9..-8 (y 4..10) before the back wall; the vehicle
# faces +z, and the line to the camera rises through a coat.
camera_case LevelCloset coats 13 0 0
echo "PASS (the vehicle shows in front of the wall:$RESULTS)"
