#!/usr/bin/env bash
# The TV level played through with a player's keys at the shipped timings:
# the intro skipped with Space; E in front of the first television takes
# the vehicle into the TV world, where the brick wall of the room is gone
# and the TV world's key waits behind the start; E in front of the second
# television brings it back, where the neon wall is gone; the room's key,
# the key by the exit and the exit itself follow, and the overworld loads
# with the three keys kept. Where the vehicle stands is read from the level
# saved in Pause, while the game's clocks stand still.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/run_helpers.bash"

# Mean brightness (0..1) of the two bottom corners: the old tube's curved
# glass blacks them out in the TV world.
corners() {
  local a b
  a=$(convert "$WORK/$1.png[12x12+0+708]" -colorspace Gray -format "%[fx:mean]" info:)
  b=$(convert "$WORK/$1.png[12x12+1268+708]" -colorspace Gray -format "%[fx:mean]" info:)
  awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", (a + b) / 2 }'
}
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# Presses E (held over several frames) until the picture shows world $1
# ("tv" or "room"); a few tries, as a player presses again.
switch_world() {
  local want="$1" attempt tries
  for attempt in 1 2 3; do
    hold e 0.8
    for tries in $(seq 1 12); do
      sleep 0.5
      shot world
      if [ "$want" = tv ]; then below "$(corners world)" 0.03 && return 0
      else below 0.1 "$(corners world)" && return 0; fi
    done
  done
  fail "E in front of the television did not take the vehicle to the $want world (corners $(corners world))"
}

start_staged_run TubeTVLevel
drive_to 10 -8.5
switch_world tv
screenshot tvlevel-tv-world
drive_to -22 -4 1.0
drive_to 42 -4
drive_to 42 -8.5
switch_world room
drive_to 52 14 1.0
drive_to 80 14
drive_to 80 0 1.0
screenshot tvlevel-before-exit
# The exit door stands ahead; the pass animation (7 s), then the overworld.
hold w 1.5
expect_keys_kept "$PROGRESS" 3 tvlevel-overworld-after
echo "PASS (three keys in both worlds, out by the exit)"
