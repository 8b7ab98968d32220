#!/usr/bin/env bash
# The vehicle drives into an exit door: it glides, rises and falls into the
# door, and the door's next level loads about 7 s after the contact. The
# window stays the game's, the new level's objects wake (its arrival probe
# says so and its progress file is written), and at shutdown the exit
# level's entry in Levels.json is marked passed. The test level "ExitTest"
# stands in for the start level; its door leads to "IntroTest".
source "$(dirname "$0")/lib.sh"

passed() {
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["Levels"][sys.argv[2]]["mPassedLevel"])' \
    "$WORK/assets/Levels/Levels.json" "$1"
}

point_menu_at ExitTest
rm -f "$WORK/assets/Levels/LevelManager/IntroTest.json"
start_game
wait_for_window
# The level is drawn and running before the drive starts.
sleep 3
grep -q "builder not found" "$WORK/game.log" && fail "a component of the level is not registered"
grep -q "im on awaking" "$WORK/game.log" && fail "the next level woke before the vehicle reached the door"
xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool mousemove --window "$WINDOW" 640 360
start=$(date +%s.%N)
xdotool keydown --window "$WINDOW" w
sleep 1
xdotool keyup --window "$WINDOW" w
# The exit takes 7 s from the contact, which comes within a second of
# driving (the door stands 2 units ahead); loading the next level adds a
# little.
tries=0
while ! grep -q "im on awaking" "$WORK/game.log"; do
  [ $tries -ge 300 ] && fail "the next level did not load within 30 s of driving into the door"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the exit"
  sleep 0.1
  tries=$((tries + 1))
done
arrived=$(date +%s.%N)
elapsed=$(awk -v a="$start" -v b="$arrived" 'BEGIN { printf "%.1f", b - a }')
at_least "$elapsed" 6.5 || fail "the next level loaded only $elapsed s after the drive began: the exit was cut short"
at_least 20 "$elapsed" || fail "the next level loaded $elapsed s after the drive began, far more than the 7 s exit"
[ -f "$WORK/assets/Levels/LevelManager/IntroTest.json" ] || fail "the next level's progress was not set up"
xdotool search --pid "$GAME_PID" --name "Rovlet!" >/dev/null 2>&1 || fail "the window title changed with the level"
sleep 1
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
[ "$(passed ExitTest)" = "True" ] || fail "the exit level is not marked passed in Levels.json"
[ "$(passed IntroTest)" = "False" ] || fail "the next level was marked passed too"
echo "PASS (the next level loaded $elapsed s after the drive began)"
