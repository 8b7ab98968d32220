#!/usr/bin/env bash
# The shooting range with the first board straight in the line of fire: a
# left click destroys it, and the HUD's board counter changes from 0/10 to
# 1/10 (the counter's pixels differ, and stay so after the icon's pulse),
# while the plane counter stays as it was.
source "$(dirname "$0")/lib.sh"

python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" ShootingMinigame1 --no-intro \
  --move Board0 6 0.9 0 --scale Board0 2 || fail "could not stage the level"

start_game
wait_for_window
wait_for_countdown
grep -q "builder not found" "$WORK/game.log" && fail "a component of the level is not registered"
xdotool mousemove --window "$WINDOW" 640 360
sleep 1
shot before
# The counters sit at the left under the screw counter: boards, then planes.
boards="90x34+95+183"
planes="90x34+95+248"
# A click is held over several frames; a loaded machine may draw a frame
# a second, so the click is repeated (up to five times) until the counter
# shows the hit.
board_change=0
for attempt in 1 2 3 4 5; do
  xdotool mousedown 1
  sleep 1.2
  xdotool mouseup 1
  sleep 2
  shot after
  board_change=$(changed_pixels before after "$boards" 10%)
  [ "$board_change" -gt 40 ] && break
done
board_change=$(changed_pixels before after "$boards" 10%)
plane_change=$(changed_pixels before after "$planes" 10%)
artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"
cp "$WORK/before.png" "$artifacts/minigame-before-shot.png"
cp "$WORK/after.png" "$artifacts/minigame-after-shot.png"
[ "$board_change" -gt 40 ] || fail "the board counter did not change after the shot ($board_change pixels)"
[ "$plane_change" -lt 10 ] || fail "the plane counter changed although no plane was hit ($plane_change pixels)"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (board counter: $board_change pixels changed, plane counter: $plane_change)"
