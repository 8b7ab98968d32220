#!/usr/bin/env bash
# Ctrl+S in the editor with a planted symbolic link "Menu.json.tmp" that
# points outside assets/, and an object with "mId" 4294967295 in the level:
# the file outside is untouched, Menu.json stays a file of its own, no id
# in the saved level is shared or near the top of the range, the game keeps
# running and exits 0 on SIGTERM.
source "$(dirname "$0")/lib.sh"

start_in_editor
python3 - "$WORK/assets/Levels/Menu.json" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
level["GameObjects"].setdefault("mChildList", []).append(
    {"mName": "Hostile", "mId": 4294967295, "mChildList": [{"mName": "HostileChild", "mId": 0}]})
json.dump(level, open(sys.argv[1], "w"), indent="\t")
PY
mkdir -p "$WORK/outside"
printf 'not the game'\''s\n' >"$WORK/outside/victim.txt"
cp "$WORK/outside/victim.txt" "$WORK/victim.before"
ln -s "$WORK/outside/victim.txt" "$WORK/assets/Levels/Menu.json.tmp"

start_game
wait_for_window
wait_for_log "Hostile gets a new id"
sleep 2
press_chord "$WINDOW" ctrl s
wait_for_log "Saving Objects in level: Menu"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after the save"

cmp -s "$WORK/outside/victim.txt" "$WORK/victim.before" || fail "the save wrote through the planted link outside assets/"
[ -L "$WORK/assets/Levels/Menu.json" ] && fail "Menu.json became a symbolic link"
[ -f "$WORK/assets/Levels/Menu.json" ] || fail "Menu.json is gone"
python3 - "$WORK/assets/Levels/Menu.json" <<'PY' || fail "the saved level shares or wraps ids"
import json, sys
from level_tree import below
ids = [o["mId"] for o in below(json.load(open(sys.argv[1]))["GameObjects"])]
shared = sorted({i for i in ids if ids.count(i) > 1})
if shared or max(ids) >= 2 ** 31:
    print("ids shared:", shared, "largest:", max(ids))
    sys.exit(1)
PY

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
cmp -s "$WORK/outside/victim.txt" "$WORK/victim.before" || fail "the file outside assets/ changed at shutdown"
echo "PASS"
