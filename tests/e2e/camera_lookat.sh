#!/usr/bin/env bash
# A camera turned toward a target with the camera look-at sees the target
# in the centre of its picture: in a level whose camera keeps looking at
# "ShowLevelObject", a cube of its own colour above, below, left or right
# of the line of sight, the centre pixel of the window has the target's
# colour each time (a mirrored look-at shows the opposite cube).
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/fixtures/lookat_level.py"

# The colour name of the pixel at the centre of a new screenshot.
centre_colour() {
  local shot="$WORK/centre.png" width height rgb
  import -window "$WINDOW" "$shot" 2>/dev/null || fail "could not take a screenshot"
  width=$(identify -format "%w" "$shot")
  height=$(identify -format "%h" "$shot")
  rgb=$(convert "$shot" -format "%[fx:int(255*p{$((width / 2)),$((height / 2))}.r)] %[fx:int(255*p{$((width / 2)),$((height / 2))}.g)] %[fx:int(255*p{$((width / 2)),$((height / 2))}.b)]" info:)
  read -r r g b <<<"$rgb"
  if [ "$r" -gt 150 ] && [ "$g" -gt 150 ] && [ "$b" -lt 80 ]; then echo yellow
  elif [ "$r" -gt 150 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ]; then echo red
  elif [ "$g" -gt 150 ] && [ "$r" -lt 80 ] && [ "$b" -lt 80 ]; then echo green
  elif [ "$b" -gt 150 ] && [ "$r" -lt 80 ] && [ "$g" -lt 80 ]; then echo blue
  else echo "other($r,$g,$b)"; fi
}

declare -A expected=([above]=red [below]=green [left]=blue [right]=yellow)
for place in above below left right; do
  python3 "$fixture" "$SOURCE_ASSETS/Levels/generate" "$WORK/assets/Levels/Menu.json" \
    "$WORK/assets/Levels/Assets/MenuAssets.json" "$place" || fail "could not write the test level ($place)"
  start_game
  wait_for_window
  seen=""
  tries=0
  # The first frames are drawn before the camera has turned.
  while [ "$seen" != "${expected[$place]}" ] && [ $tries -lt 40 ]; do
    sleep 0.25
    seen=$(centre_colour)
    tries=$((tries + 1))
  done
  grep -q "builder not found" "$WORK/game.log" && fail "a component of the test level is not registered"
  sleep 1
  seen=$(centre_colour)
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS ($place)"
  [ "$seen" = "${expected[$place]}" ] || fail "aimed at the cube $place, the camera shows $seen at its centre instead of ${expected[$place]}"
done
echo "PASS (the target was in the centre of the picture above, below, left and right)"
