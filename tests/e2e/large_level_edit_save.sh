#!/usr/bin/env bash
# A large level (30,000 objects) says on standard output what its load and
# its save do and how long they took. In the editor a Ctrl+S whose S is
# tapped so briefly that its press and release reach the game between two
# frames still saves.
source "$(dirname "$0")/lib.sh"

python3 - "$WORK/assets/Levels/Menu.json" <<'PY' || fail "could not write the large level"
import json, sys
path = sys.argv[1]
level = json.load(open(path))
boxes = []
for i in range(3000):
    boxes.append({"mName": "Box%d" % i, "mChildList": [{"mName": "Part%d" % j} for j in range(9)]})
level["GameObjects"]["mChildList"] = boxes
json.dump(level, open(path, "w"))
PY
start_in_editor
start_game
wait_for_window
wait_for_log "^Loaded level Menu in [0-9.]* s$"
grep -q "^Loading level Menu: 30000 objects$" "$WORK/game.log" || fail "the load did not say what it loads"
wait_for_picture
sleep 1

xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool keydown --window "$WINDOW" ctrl
sleep 1
xdotool keydown --window "$WINDOW" s keyup --window "$WINDOW" s
sleep 1
xdotool keyup --window "$WINDOW" ctrl
wait_for_log "^Saved level Menu in [0-9.]* s$"
grep -q "^Saving level Menu: 30000 objects$" "$WORK/game.log" || fail "the save did not say what it saves"
grep -q "^Saving Objects in level: Menu$" "$WORK/game.log" || fail "the save did not report itself"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
saved=$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["GameObjects"]["mChildList"]))' \
  "$WORK/assets/Levels/Menu.json")
[ "$saved" -ge 3000 ] || fail "the saved level holds $saved top objects, not the 3000 loaded"
echo "PASS ($(grep -m1 '^Loaded level' "$WORK/game.log"); $(grep -m1 '^Saved level' "$WORK/game.log"))"
