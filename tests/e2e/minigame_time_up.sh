#!/usr/bin/env bash
# The shooting range with a six-second countdown and no shot fired: at
# time-up the score (0) is below the minimum, so a second later the vehicle
# is destroyed (the death screen covers the picture) and the level starts
# again: the level manager writes the progress file as the level unloads,
# and the countdown is drawn again in the restarted level.
source "$(dirname "$0")/lib.sh"

python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" ShootingMinigame1 --no-intro \
  --set TimerHUD MinigameTimer mFinishTime 6 --set TimerHUD MinigameTimer mTimeAfterEnd 1 \
  || fail "could not stage the level"
progress="$WORK/assets/Levels/LevelManager/Menu.json"

# Distinct colours in the countdown's corner of the picture.
timer_colours() { convert "$WORK/$1.png[300x60+490+10]" -format "%k" info: 2>/dev/null || echo 0; }

start_game
wait_for_window
wait_for_level_drawn
[ -f "$progress" ] || fail "the level manager wrote no progress file on entry"
sleep 1
entered=$(stat -c %.9Y "$progress")
grep -q "builder not found" "$WORK/game.log" && fail "a component of the level is not registered"

# Watch for the death screen and the restart (at most 90 s on a slow machine).
restarted=0
for i in $(seq 1 180); do
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  sleep 0.5
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the minigame"
  if [ "$(stat -c %.9Y "$progress")" != "$entered" ]; then restarted=1; break; fi
done
[ $restarted -eq 1 ] || fail "the level did not restart after the time ran out with too low a score"
[ $i -ge 8 ] || fail "the level restarted before the countdown could run out"

# The restarted level runs its countdown again.
tries=0
until shot again && [ "$(timer_colours again)" -ge 8 ]; do
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  [ $tries -ge 60 ] && fail "the restarted level shows no countdown"
  sleep 0.5
  tries=$((tries + 1))
done
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS"
