#!/usr/bin/env bash
# In a game level: Escape opens the pause menu over the game and "Continue"
# (Space on the first button) closes it; a vehicle that dies after passing a
# checkpoint starts again there. The test copy of "LevelCloset" has its
# second checkpoint and its kill block moved onto the way ahead.
source "$(dirname "$0")/lib.sh"

level="$WORK/assets/Levels/LevelCloset.json"
start_in_level LevelCloset
move_objects "$level" "CheckpointGap=24,0,0" "MapLimit=44,1,0:2,4,20"
checkpoint_id=$(object_id "$level" CheckpointGap)

start_game
wait_for_window
wait_for_log "^Recompute"
sleep 2
hold_key space          # skips the intro
sleep 1.5
screenshot closet_start
hold_key Escape
sleep 1
screenshot closet_paused
hold_key space          # "Continue"
sleep 1
screenshot closet_resumed
before=$(brightness closet_start)
paused=$(brightness closet_paused)
resumed=$(brightness closet_resumed)
at_least "$before" "$(awk -v p="$paused" 'BEGIN { print p + 0.05 }')" ||
  fail "Escape did not dim the game under the pause menu (brightness $before, paused $paused)"
at_least "$resumed" "$(awk -v p="$paused" 'BEGIN { print p + 0.05 }')" ||
  fail "Continue did not close the pause menu (paused $paused, after Continue $resumed)"

# Through the checkpoint into the kill block: the death effect reddens the
# picture for 3 s, then the level starts again.
hold_key w 3
sleep 1
screenshot closet_dying
red=$(convert "$WORK/closet_dying.png" -format "%[fx:mean.r - mean.g]" info:)
at_least "$red" 0.2 || fail "the vehicle did not die in the kill block (red excess $red)"
sleep 5
screenshot closet_restarted
red_after=$(convert "$WORK/closet_restarted.png" -format "%[fx:mean.r - mean.g]" info:)
at_least 0.2 "$red_after" || fail "the level did not start again after the death (red excess $red_after)"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
saved=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["mCheckPointID"])' \
  "$WORK/assets/Levels/LevelManager/LevelCloset.json")
[ "$saved" = "$checkpoint_id" ] || fail "the level keeps checkpoint $saved, not the one passed ($checkpoint_id)"
# Restarted at the checkpoint, 14 units on, the picture is not the one at the start.
changed=$(compare -metric AE -fuzz 5% "$WORK/closet_start.png" "$WORK/closet_restarted.png" null: 2>&1 | cut -d' ' -f1)
total=$(( $(identify -format "%w*%h" "$WORK/closet_start.png") ))
[ "${changed%.*}" -gt $((total / 10)) ] || fail "after the death the vehicle stands where it started"
echo "PASS (brightness $before, paused $paused, resumed $resumed; restarted at checkpoint $checkpoint_id)"
