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


start_game
wait_for_window
wait_for_picture
sleep 3
press_chord "$WINDOW" ctrl shift F6
press_chord "$WINDOW" ctrl shift F8
sleep 2
press_chord "$WINDOW" ctrl shift F5
sleep 4
grep -q "dieeeeeee" "$WORK/game.log" && fail "the kamikaze died at once: the level was not woken on entering Play"

xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool mousemove --window "$WINDOW" 640 360
sleep 0.5
shot parked
xdotool keydown --window "$WINDOW" w
sleep 2
xdotool keyup --window "$WINDOW" w
shot driven
width=$(identify -format "%w" "$WORK/parked.png")
height=$(identify -format "%h" "$WORK/parked.png")
ground="${width}x$((height / 2))+0+$((height / 2))"
total=$((width * height / 2))
driven=$(changed_pixels parked driven "$ground")
[ "$driven" -gt $((total / 10)) ] || fail "the camera did not follow the vehicle: only $driven of $total ground pixels changed"

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS ($driven of $total ground pixels changed by driving)"
