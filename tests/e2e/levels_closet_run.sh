#!/usr/bin/env bash
# LevelCloset is finished with real keys and the shipped timings: the run
# takes the first key on the way to the gap, crosses the gap on the moving
# shelf, passes the turrets to the second key, presses the button, drives
# over the fallen door into the key room for the third key and leaves by the
# exit behind the final door, which stands open once the three keys are
# taken. Each leg ends on a checkpoint, where the pause menu's Restart puts
# the vehicle back (the keys stay taken), so each leg starts where the level
# says; a leg that fails is tried again from its checkpoint.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/levels_run.bash"

# The picture's strip just past the first shelf's edge, seen from the
# checkpoint before the gap: purple while the moving shelf waits there.
STRIP="80x20+450+545"
shelf_at() { strip_shows "$STRIP" "b > r && b - g > 0.05" 0.9 "$1"; }
# The same strip is the middle shelf's floor seen from the checkpoint after the gap.
past_the_gap() { strip_shows "$STRIP" "r > 0.4 && r < 0.65 && g > 0.3 && b < 0.3" 0.9; }

# 1: along the first shelf through the kamikazes to the first key and the
# checkpoint before the gap.
first_key() {
  hold_until w '[ "$(keys_lit)" -ge 1 ]' 10 || return 1
  screenshot closet_run_key0
  restart_at_checkpoint
  ! past_the_gap
}

# 2: onto the shelf when it waits at the near side, carried across, off
# onto the middle shelf and its checkpoint. The vehicle stops within a short
# way once the key is let go: it must be driven onto the shelf's middle, as a
# vehicle left across the shelf's edge stays behind on the first shelf. Off
# it goes once the view has moved and come to rest again, that is when the
# shelf has carried it to the far side, however long the ride took.
gap() {
  wait_until "shelf_at away" 15 "the moving shelf did not leave the near side"
  wait_until "shelf_at near" 15 "the moving shelf did not come to the near side"
  drive w 0.7
  ride_to_rest || return 1
  screenshot closet_run_carried
  drive w 1.0
  restart_at_checkpoint
  within 5 past_the_gap
}

# 3: past the turrets to the second key and the checkpoint at the key room.
second_key() {
  hold_until w '[ "$(keys_lit)" -ge 2 ]' 10 || return 1
  drive w 0.5
  screenshot closet_run_key1
  restart_at_checkpoint
  [ "$(keys_lit)" -ge 2 ]
}

# 4: the button lowers the key room's door; over it to the third key. The
# vehicle stops soon after the key is let go, so it is held long enough to
# reach the button ten units on, and as long back to the door.
third_key() {
  drive w 1.0
  sleep 0.5
  drive s 1.0
  sleep 5
  screenshot closet_run_door
  hold_until a '[ "$(keys_lit)" -ge 3 ]' 4 || return 1
  drive a 0.3
  drive d 1.2
  restart_at_checkpoint
  [ "$(keys_lit)" -ge 3 ]
}

start_run LevelCloset
leg 2 first_key
leg 4 gap
leg 3 second_key
leg 3 third_key
# 5: the final door stands open; on into the exit and back to the overworld.
finish_run LevelCloset closet_run 6
echo "PASS (LevelCloset: three keys taken, left by the exit)"
