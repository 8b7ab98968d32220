#!/usr/bin/env bash
# Level files the game cannot or may not open. A start level whose file is
# missing: the window's title says so (the window itself stays empty) and
# Levels.json keeps its entry as it was. A level path that climbs out of
# assets/Levels/ with "..": the level is refused with one line, the file
# outside is never read (the game starts with the first level left) and no
# progress file is made from its name.
source "$(dirname "$0")/lib.sh"

settings="$WORK/assets/Levels/Levels.json"
set_menu_file() {
  python3 - "$settings" "$1" <<'PY' || fail "could not set the start level's file"
import json, sys
data = json.load(open(sys.argv[1]))
data["Levels"]["Menu"]["mFilenameLevel"] = sys.argv[2]
data["mGlobalSettings"]["StartEditor"] = False
json.dump(data, open(sys.argv[1], "w"), indent="\t")
PY
}
menu_entry() {
  python3 -c 'import json, sys; print(json.dumps(json.load(open(sys.argv[1]))["Levels"]["Menu"], sort_keys=True))' "$settings"
}

set_menu_file "assets/Levels/Missing.json"
before=$(menu_entry)
start_game
wait_for_window
title=""
for _ in $(seq 1 100); do
  title=$(xdotool getwindowname "$WINDOW" 2>/dev/null)
  [[ "$title" == *"could not be opened"* ]] && break
  sleep 0.2
done
[[ "$title" == *"the level Missing could not be opened (assets/Levels/Missing.json)"* ]] ||
  fail "the window title does not say the start level could not be opened: \"$title\""
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS (missing start level)"
[ "$(menu_entry)" = "$before" ] || fail "Levels.json changed the start level's entry: $(menu_entry), was $before"

mkdir -p "$WORK/outside"
# A level whose components say when they wake.
cp "$(dirname "$0")/fixtures/TestingLevel.json" "$WORK/outside/level.json"
set_menu_file "assets/Levels/../../outside/level.json"
start_game
wait_for_window
wait_for_log "not inside assets/Levels/"
sleep 3
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS (level outside assets/Levels/)"
[ "$(grep -c "not inside assets/Levels/" "$WORK/game.log")" -eq 1 ] || fail "the refusal is not one line"
grep -q "im on awaking" "$WORK/game.log" && fail "the level outside assets/Levels/ was loaded"
grep -q 'starting with "Blackboard"' "$WORK/game.log" || fail "the game did not start with the first level left"
[ ! -e "$WORK/assets/Levels/LevelManager/level.json" ] || fail "a progress file was made from the outside level's name"
echo "PASS"
