#!/usr/bin/env bash
# A malformed Levels.json is reported, the game still starts with defaults,
# and the file survives the run byte for byte so the user can mend it.
source "$(dirname "$0")/lib.sh"

printf '{ "mGlobalSettings": { "StartEditor": fal' > "$WORK/assets/Levels/Levels.json"
cp "$WORK/assets/Levels/Levels.json" "$WORK/broken.before"

start_game
wait_for_window
wait_for_log "Levels.json is not valid JSON"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
cmp -s "$WORK/assets/Levels/Levels.json" "$WORK/broken.before" || fail "the malformed Levels.json was overwritten"
grep -q "Levels.json is not valid JSON" "$WORK/game.log" || fail "no line tells that Levels.json is malformed"
echo "PASS"
