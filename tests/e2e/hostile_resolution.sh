#!/usr/bin/env bash
# "mResolutionX" 1e10 and 20000 in Levels.json: refused with a line, the
# game starts at a size it can draw, keeps running and exits 0 on SIGTERM.
source "$(dirname "$0")/lib.sh"

for width in 1e10 20000; do
  python3 - "$SOURCE_ASSETS/Levels/Levels.json" "$WORK/assets/Levels/Levels.json" "$width" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1]))
block = settings.setdefault("mGlobalSettings", {}).setdefault("Resolution Settings", {})
block["mResolutionX"] = float(sys.argv[3])
block["mFullScreen"] = False
json.dump(settings, open(sys.argv[2], "w"), indent="\t")
PY
  : >"$WORK/game.log"
  start_game
  wait_for_window
  wait_for_log "\"mResolutionX\" .* is not a window size"
  sleep 2
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended with mResolutionX $width"
  grep -q "could not be made" "$WORK/game.log" && fail "a render target failed with mResolutionX $width"
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS with mResolutionX $width"
done
echo "PASS"
