#!/usr/bin/env bash
# A run killed outright (a crash, a power cut) loses nothing of the player's
# progress: a new game's reset is in Levels.json as soon as it is chosen.
# The next start removes the temporary files that killed saves left.
source "$(dirname "$0")/lib.sh"

settings="$WORK/assets/Levels/Levels.json"
python3 - "$settings" <<'PY' || fail "could not prepare the settings"
import json, sys
data = json.load(open(sys.argv[1]))
data["mGlobalSettings"]["collectedKeys"] = 16
for level in data["Levels"].values():
    level["mPassedLevel"] = True
json.dump(data, open(sys.argv[1], "w"), indent="\t")
PY
stale=("$WORK/assets/Levels/LevelCloset.json.tmp.26664.2.3041312080"
       "$WORK/assets/CollisionGroups/ColGroups.json.tmp.26664.0.17"
       "$WORK/assets/Levels/LevelManager/Cinta.json.tmp.26664.1.99")
for file in "${stale[@]}"; do echo '{"half' >"$file"; done

start_game
wait_for_window
wait_for_log "^Removed 3 temporary files"
for file in "${stale[@]}"; do [ ! -e "$file" ] || fail "the stale temporary file $file is still there"; done
sleep 4
# The cover, the buttons, "New game", "Yes".
hold_key Return
sleep 1
hold_key space
sleep 0.5
hold_key Right
hold_key space
wait_for_log "^Recompute"
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
GAME_PID=""

python3 - "$settings" <<'PY' || fail "the new game did not reach Levels.json before the kill"
import json, sys
data = json.load(open(sys.argv[1]))
keys = data["mGlobalSettings"]["collectedKeys"]
passed = [name for name, level in data["Levels"].items() if level["mPassedLevel"]]
if keys != 0 or passed:
    sys.exit("Levels.json keeps %d keys and the passed levels %s" % (keys, passed))
PY
echo "PASS"
