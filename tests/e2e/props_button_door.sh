#!/usr/bin/env bash
# The vehicle drives over the two buttons of the Props level: the first
# opens the drawbridge door, the second lifts the block. Saved from Pause
# before the drive, both stand still; saved after it, the door has swung a
# quarter turn and the block stands at its final height.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/props_helpers.bash"

use_props_level 0 0 0
start_props_game
sleep 1
save_from_pause before
[ "$(saved before Drawbridge angle)" = "0.000" ] || fail "the door is open before the drive: $(saved before Drawbridge angle) degrees"
near "$(saved before Lift y)" 1 0.001 || fail "the block moved before the drive: y $(saved before Lift y)"

xdotool keydown --window "$WINDOW" w
sleep 2
xdotool keyup --window "$WINDOW" w
z=$(saved before Durvo z)
sleep 6
save_from_pause after
at_least "$(saved after Durvo z)" 17 || fail "the vehicle did not drive over both buttons: z $(saved after Durvo z) (from $z)"
near "$(saved after DoorButton y)" -0.08 0.001 || fail "the door's button is not down: y $(saved after DoorButton y)"
near "$(saved after Drawbridge angle)" 90 1 || fail "the door did not open: $(saved after Drawbridge angle) degrees"
near "$(saved after Lift y)" 6 0.01 || fail "the block did not move to its final place: y $(saved after Lift y)"

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (door at $(saved after Drawbridge angle) degrees, block at y $(saved after Lift y))"
