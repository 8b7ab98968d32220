#!/usr/bin/env bash
# The intro of a level plays on its first entry: the letterbox bars come
# into the top and bottom of the picture while the camera flies, and leave
# at its end. A restart (Ctrl+Shift+F8) does not play it again: the bars
# stay out. The test level "IntroTest" stands in for the start level.
source "$(dirname "$0")/lib.sh"

# The colour of the pixel at ($1, $2) of a new screenshot, as "r,g,b" (0-255).
pixel() {
  local shot="$WORK/pixel.png"
  import -window "$WINDOW" "$shot" 2>/dev/null || fail "could not take a screenshot"
  convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

is_black() { IFS=, read -r r g b <<<"$1"; [ "$r" -lt 30 ] && [ "$g" -lt 30 ] && [ "$b" -lt 30 ]; }

# Samples the top strip of the picture every 0.25 s for $1 seconds; sets
# BLACK and SKY to the counts of samples that showed a bar or not.
sample_top() {
  local n=$(( $1 * 4 )) i colour
  BLACK=0
  SKY=0
  for ((i = 0; i < n; i++)); do
    colour=$(pixel 640 20)
    if is_black "$colour"; then BLACK=$((BLACK + 1)); else SKY=$((SKY + 1)); fi
    sleep 0.25
  done
}

point_menu_at IntroTest
start_game
wait_for_window
wait_for_log "im on awaking" 1
grep -q "builder not found" "$WORK/game.log" && fail "a component of the level is not registered"
# The flight takes 4 s, the bars leave 1.5 s later.
sample_top 3
[ "$BLACK" -ge 4 ] || fail "no letterbox bar during the intro ($BLACK of $((BLACK + SKY)) samples black)"
colour=$(pixel 640 360)
is_black "$colour" && fail "the middle of the picture is black during the intro"
# The bars leave once the flight is over (5.5 s of game time, longer on a
# slow machine).
tries=0
while colour=$(pixel 640 20) && is_black "$colour"; do
  [ $tries -ge 80 ] && fail "the letterbox bar stayed in after the intro ($colour)"
  sleep 0.25
  tries=$((tries + 1))
done

press_chord "$WINDOW" ctrl shift F8
wait_for_log "im on awaking" 2
sample_top 3
[ "$BLACK" -eq 0 ] || fail "the intro played again after a restart ($BLACK of $((BLACK + SKY)) samples showed a bar)"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (the intro showed its bars on the first entry and not after the restart)"
