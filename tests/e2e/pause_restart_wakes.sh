#!/usr/bin/env bash
# The sandbox level restarted in Pause (Ctrl+Shift+F6, then Ctrl+Shift+F8)
# is loaded without its awake pass; Ctrl+Shift+F5 must wake it: the
# kamikaze keeps its life (a sleeping one had none and died at once) and
# the vehicle's camera follows when it drives. The sandbox stands in for
# the start level "Menu".
source "$(dirname "$0")/lib.sh"
# The kamikaze's and the crane's trace lines tell when they died or landed.
export ROVLET_DEBUG_LINES=1

use_level_as_menu Sandbox

start_game_drawn
sleep 3
press_chord "$WINDOW" ctrl shift F6
press_chord "$WINDOW" ctrl shift F8
sleep 2
press_chord "$WINDOW" ctrl shift F5
sleep 4
grep -q "dieeeeeee" "$WORK/game.log" && fail "the kamikaze died at once: the level was not woken on entering Play"

pointer_in_middle
sleep 0.5
drive_from_standstill 2
driven=$DRIVEN total=$GROUND_PIXELS
[ "$driven" -gt $((total / 10)) ] || fail "the camera did not follow the vehicle: only $driven of $total ground pixels changed"

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS ($driven of $total ground pixels changed by driving)"
