#!/usr/bin/env bash
# Without an X server the game cannot open its window: it says so in one
# clear line and ends with a non-zero code instead of crashing, and leaves
# its settings file untouched.
source "$(dirname "$0")/lib.sh"

cp "$WORK/assets/Levels/Levels.json" "$WORK/Levels.json.before"
set +e
(cd "$WORK" && DISPLAY=:987 SDL_VIDEODRIVER=x11 timeout 20 "$ROVLET_BIN" >"$WORK/game.log" 2>&1)
status=$?
set -e
[ "$status" -ne 0 ] || fail "the game reported success without a window"
[ "$status" -ne 124 ] || fail "the game hung without a display"
[ "$status" -lt 128 ] || fail "the game died of a signal ($status) instead of reporting the failure"
grep -q "^ERROR: " "$WORK/game.log" || fail "no ERROR line says why the game could not start"
cmp -s "$WORK/assets/Levels/Levels.json" "$WORK/Levels.json.before" || fail "Levels.json was changed by a failed start"
echo "PASS (exit $status: $(grep -m1 '^ERROR: ' "$WORK/game.log"))"
