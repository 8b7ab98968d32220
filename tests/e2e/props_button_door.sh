#!/usr/bin/env bash
# The vehicle drives over the three buttons of the Props level: the first
# opens the drawbridge door, the second lifts the block, the third drops the
# crane's load. Saved from Pause before the drive, all stand still; saved
# after it, the door has swung a quarter turn, the block stands at its final
# height, the load lies on the floor (which it says: "FLORRR colliding"),
# and the screw beside the lane, out of the vehicle's way, was pulled in by
# its magnet.
source "$(dirname "$0")/lib.sh"
# The kamikaze's and the crane's trace lines tell when they died or landed.
export ROVLET_DEBUG_LINES=1
source "$(dirname "$0")/props_helpers.bash"

use_props_level 0 0 0
start_props_game
sleep 1
save_from_pause before
[ "$(saved before Drawbridge angle)" = "0.000" ] || fail "the door is open before the drive: $(saved before Drawbridge angle) degrees"
near "$(saved before Lift y)" 1 0.001 || fail "the block moved before the drive: y $(saved before Lift y)"
[ "$(saved before Screw visible)" = "true" ] || fail "the screw was taken before the drive"
near "$(saved before CraneLoad y)" 8 0.001 || fail "the crane's load fell before the drive: y $(saved before CraneLoad y)"

# Well past both buttons even on a slow machine: nothing stands further on.
xdotool keydown --window "$WINDOW" w
sleep 4
xdotool keyup --window "$WINDOW" w
save_from_pause driven
at_least "$(saved driven Durvo z)" 25 || fail "the vehicle did not drive over the buttons: z $(saved driven Durvo z)"
near "$(saved driven DoorButton y)" -0.08 0.001 || fail "the door's button is not down: y $(saved driven DoorButton y)"
[ "$(saved driven Screw visible)" = "false" ] || fail "the magnet did not pull the screw beside the lane to the vehicle"

# Both take 5 s of play to arrive; a loaded machine plays slower.
for i in 1 2 3 4 5 6; do
  sleep 2
  save_from_pause "after$i"
  near "$(saved "after$i" Drawbridge angle)" 90 1 && near "$(saved "after$i" Lift y)" 6 0.01 && break
done
near "$(saved "after$i" Drawbridge angle)" 90 1 || fail "the door did not open: $(saved "after$i" Drawbridge angle) degrees"
near "$(saved "after$i" Lift y)" 6 0.01 || fail "the block did not move to its final place: y $(saved "after$i" Lift y)"
at_least 1.5 "$(saved "after$i" CraneLoad y)" || fail "the crane's load did not fall: y $(saved "after$i" CraneLoad y)"
grep -q "FLORRR colliding" "$WORK/game.log" || fail "the crane's load did not land on the floor"

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (door at $(saved "after$i" Drawbridge angle) degrees, block at y $(saved "after$i" Lift y), load at y $(saved "after$i" CraneLoad y))"
