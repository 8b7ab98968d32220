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
# The configured 1280 by 720 picture sits in the middle of the 1920 by 1080
# screen, and the screen around it is black (the logo comes first, smaller).
picture_box() {
  local box
  box=$(convert "$WORK/first.png" -bordercolor black -border 1 -fuzz 1% -trim -format '%w %h %X %Y' info:)
  read -r bw bh bx by <<<"${box//+/}"
  bx=$((bx - 1)); by=$((by - 1))
}
bw=0
for _ in $(seq 1 120); do
  wait_for_picture "$WORK/first.png"
  picture_box
  [ "$bw" -ge 1200 ] && break
  sleep 0.25
done
read -r w h <<<"$(identify -format '%w %h' "$WORK/first.png")"
[ "$w" -eq 1920 ] && [ "$h" -eq 1080 ] || fail "the full-screen window is ${w}x${h}, not the screen's 1920x1080"
[ "$bx" -ge 320 ] && [ "$by" -ge 180 ] && [ $((bx + bw)) -le 1600 ] && [ $((by + bh)) -le 900 ] ||
  fail "the picture reaches outside the middle 1280x720 of the screen (${bw}x${bh} at $bx,$by)"
[ "$bw" -ge 1200 ] && [ "$bh" -ge 650 ] || fail "the picture fills only ${bw}x${bh} of the middle 1280x720"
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
echo "PASS (the picture ${bw}x${bh} at $bx,$by of the screen)"
