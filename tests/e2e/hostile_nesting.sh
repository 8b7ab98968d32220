#!/usr/bin/env bash
# A level file and Levels.json nested 10,000 deep: each is reported on one
# line, the game keeps running, exits 0 on SIGTERM, and the file is kept
# byte for byte for the user to mend.
source "$(dirname "$0")/lib.sh"

nested() { python3 -c "import sys; n = int(sys.argv[1]); sys.stdout.write('[' * n + ']' * n)" "$1"; }

# The start level.
nested 10000 >"$WORK/assets/Levels/Menu.json"
cp "$WORK/assets/Levels/Menu.json" "$WORK/level.before"
start_game
wait_for_window
wait_for_log "error can't read file assets.Levels.Menu.json"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on a deeply nested level"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS with a deeply nested level"
cmp -s "$WORK/assets/Levels/Menu.json" "$WORK/level.before" || fail "the deeply nested level was overwritten"

# The settings file.
cp "$SOURCE_ASSETS/Levels/Menu.json" "$WORK/assets/Levels/Menu.json"
nested 10000 >"$WORK/assets/Levels/Levels.json"
cp "$WORK/assets/Levels/Levels.json" "$WORK/settings.before"
start_game
wait_for_window
wait_for_log "Levels.json is not valid JSON"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on a deeply nested Levels.json"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS with a deeply nested Levels.json"
cmp -s "$WORK/assets/Levels/Levels.json" "$WORK/settings.before" || fail "the deeply nested Levels.json was overwritten"
echo "PASS"
