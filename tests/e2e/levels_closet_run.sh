#!/usr/bin/env bash
# LevelCloset is finished with real keys and the shipped timings: the run
# takes the first key on the way to the gap, crosses the gap on the moving
# shelf, passes the turrets to the second key, presses the button, drives
# over the fallen door into the key room for the third key and leaves by the
# exit behind the final door, which stands open once the three keys are
# taken. Between the legs the pause menu's Restart puts the vehicle back on
# the checkpoint it just passed, so each leg starts where the level says.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/levels_run.bash"

# The moving shelf seen from the checkpoint before the gap: it fills the
# picture's strip above the shelf's edge only when it waits there.
shelf_at() {
  local f
  shot shelf
  f=$(region_fraction shelf "80x20+450+545" "b > r && b - g > 0.05")
  if [ "$1" = near ]; then at_least "$f" 0.9; else at_least 0.05 "$f"; fi
}

start_run LevelCloset

# 1: along the first shelf through the kamikazes to the first key and the
# checkpoint before the gap.
drive_until w '[ "$(keys_lit)" -eq 1 ]' 10 "the first key was not taken on the way to the gap"
screenshot closet_run_key0
restart_at_checkpoint

# 2: onto the shelf when it waits at the near side, carried across, off
# onto the middle shelf past the checkpoint there.
wait_until "shelf_at away" 15 "the moving shelf did not leave the near side"
wait_until "shelf_at near" 15 "the moving shelf did not come to the near side"
drive w 0.5
sleep 4
screenshot closet_run_carried
drive w 0.8
screenshot closet_run_across
restart_at_checkpoint

# 3: past the turrets to the second key and the checkpoint at the key room.
drive_until w '[ "$(keys_lit)" -eq 2 ]' 10 "the second key was not taken past the turrets"
drive w 0.5
screenshot closet_run_key1
restart_at_checkpoint

# 4: the button lowers the key room's door; over it to the third key.
drive w 0.7
sleep 0.5
drive s 0.7
sleep 5
screenshot closet_run_door
drive a 2.0
screenshot closet_run_key2
[ "$(keys_lit)" -eq 3 ] || fail "the third key in the key room was not taken"
drive d 1.2
restart_at_checkpoint

# 5: the final door stands open; on into the exit.
screenshot closet_run_final_door
drive w 6
wait_for_log "^Recompute" 2
sleep 2
screenshot closet_run_overworld
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
expect_passed LevelCloset 3
echo "PASS (LevelCloset: three keys taken, left by the exit)"
