#!/usr/bin/env bash
# The game opens its window "Rovlet!", ends on SIGTERM through the orderly
# shutdown with exit code 0, writes Levels.json and removes an empty output.txt.
source "$(dirname "$0")/lib.sh"

rm -f "$WORK/assets/Levels/Levels.json.before"
# Full screen, where the picture is placed in the middle of the screen.
sed -i 's/"mFullScreen" : false/"mFullScreen" : true/' "$WORK/assets/Levels/Levels.json"
cp "$WORK/assets/Levels/Levels.json" "$WORK/Levels.json.before"
touch -d '2000-01-01' "$WORK/assets/Levels/Levels.json"

start_game
wait_for_window
# The log file is opened once the renderer is up, which takes a while on a
# loaded machine.
for _ in $(seq 1 200); do
  [ -f "$WORK/output.txt" ] && break
  sleep 0.1
done
[ -f "$WORK/output.txt" ] || fail "output.txt is not created while the game runs"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS after SIGTERM"
[ -e "$WORK/output.txt" ] && fail "output.txt is left behind although nothing was logged"
[ "$WORK/assets/Levels/Levels.json" -nt "$WORK/Levels.json.before" ] || fail "Levels.json was not written at shutdown"
cmp -s "$WORK/assets/Levels/Levels.json" "$WORK/Levels.json.before" || {
  diff "$WORK/Levels.json.before" "$WORK/assets/Levels/Levels.json"
  fail "Levels.json changed although nothing was changed in the game"
}
# Nothing is printed for every frame (the full-screen picture's placement once was).
per_frame=$(grep -cE '^-?[0-9]+, -?[0-9]+$' "$WORK/game.log" || true)
[ "$per_frame" -eq 0 ] || fail "the game printed $per_frame size lines while it ran"
echo "PASS"
