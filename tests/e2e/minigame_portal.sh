#!/usr/bin/env bash
# The shooting range with a single board, straight in the line of fire:
# shooting it brings every target down, and a moment later the final
# portal, hidden until then, shows up (its purple ring fills part of the
# picture) while the level goes on (no restart: the progress file is not
# rewritten).
source "$(dirname "$0")/lib.sh"

python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" ShootingMinigame1 --no-intro \
  --only-tag MinigameTarget Board0 --move Board0 6 0.9 0 --scale Board0 2 || fail "could not stage the level"
progress="$WORK/assets/Levels/LevelManager/Menu.json"

# Pixels of the portal's purple (red and blue well above green).
purple() {
  convert "$WORK/$1.png" -fx "(r > 0.35 && b > 0.55 && g < 0.5*b && r < 1.2*b) ? 1 : 0" -format "%[fx:mean*w*h]" info: \
    2>/dev/null | cut -d. -f1
}

start_game
wait_for_window
wait_for_level_drawn
grep -q "builder not found" "$WORK/game.log" && fail "a component of the level is not registered"
sleep 2
shot before
hidden=$(purple before)
[ "${hidden:-0}" -lt 50 ] || fail "the portal shows before the targets are down ($hidden purple pixels)"
entered=$(stat -c %.9Y "$progress")

xdotool mousemove --window "$WINDOW" 640 360
shown=0
for attempt in 1 2 3 4 5; do
  xdotool mousedown 1
  sleep 1.2
  xdotool mouseup 1
  # The portal comes 2.6 s after the last target; the showcase camera holds 3 s.
  for i in $(seq 1 16); do
    sleep 0.5
    shot after
    shown=$(purple after)
    [ "${shown:-0}" -ge 500 ] && break 2
  done
done
artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"
cp "$WORK/after.png" "$artifacts/minigame-portal.png"
[ "${shown:-0}" -ge 500 ] || fail "no portal after the last target went down ($shown purple pixels)"
[ "$(stat -c %.9Y "$progress")" = "$entered" ] || fail "the level restarted although every target was down"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS ($hidden purple pixels before, $shown after)"
