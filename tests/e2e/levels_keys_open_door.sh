#!/usr/bin/env bash
# The keys taken in a level count once the level is passed: in a test copy
# of "LevelCloset" with its three keys and its exit on the way ahead, the
# vehicle drives through them into the exit and the overworld loads with the
# "Blackboard" door (three keys) open and the others still locked. After
# shutdown the level list holds the passed level and the keys, and the
# level's progress file its beaten keys.
source "$(dirname "$0")/lib.sh"
# The locked doors' trace lines (the keys collected) tell which doors stay locked.
export ROVLET_DEBUG_LINES=1

level="$WORK/assets/Levels/LevelCloset.json"
start_in_level LevelCloset
move_objects "$level" "Key0=16,1,0" "Key1=20,1,0" "Key2=24,1,0" "Exit=34,0,0"

start_game
wait_for_window
wait_for_log "^Recompute"
sleep 2
hold_key space          # skips the intro
sleep 1
hold_key w 3
screenshot closet_keys
# The pass animation (7 s), then the overworld's first entry.
wait_for_log "^Recompute" 2
sleep 3
screenshot overworld_after_closet
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"

# Locked doors print the keys collected: with three, the doors needing 6, 6,
# 9, 12 and 13 stay locked and the one needing 3 is open.
locked=$(grep -c '^3$' "$WORK/game.log")
[ "$locked" -eq 5 ] || fail "with three keys $locked overworld doors stay locked, not 5"
python3 - "$WORK/assets/Levels/Levels.json" "$WORK/assets/Levels/LevelManager/LevelCloset.json" <<'PY' || fail "the saved progress is wrong"
import json, sys
levels = json.load(open(sys.argv[1]))
progress = json.load(open(sys.argv[2]))
assert levels["Levels"]["LevelCloset"]["mPassedLevel"] is True, "LevelCloset is not marked passed"
assert levels["mGlobalSettings"]["collectedKeys"] == 3, "collectedKeys is %r" % levels["mGlobalSettings"]["collectedKeys"]
beaten = [o["value"] for o in progress.get("Objectives", [])]
assert beaten == [True, True, True], "the closet's keys are saved as %r" % beaten
PY
echo "PASS (three keys taken, the next door open, progress saved)"
