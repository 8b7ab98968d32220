#!/usr/bin/env bash
# The vehicle's debug keys lie beside W/A/S/D: Z (health drains), X (the
# vehicle freezes and the HUD hides) and C (freed again) act only with Ctrl
# and Shift held. A player's Z and X leave the health bar as it was; with
# Ctrl+Shift, X hides the HUD and C brings it back.
source "$(dirname "$0")/lib.sh"

python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" TubeTVLevel --no-intro || fail "could not stage the level"

# Red pixels of the health bar in the shot $1.
health_pixels() {
  convert "$WORK/$1.png" -crop 300x30+152+38 +repage -fx "(r>0.7 && g<0.3 && b<0.3) ? 1 : 0" \
    -format "%[fx:int(mean*w*h)]" info:
}

start_game_drawn
pointer_in_middle
sleep 5
shot start
full=$(health_pixels start)
[ "$full" -gt 4000 ] || fail "no health bar at the start ($full pixels)"
hold_key z 1.0
hold_key x 0.5
sleep 1
shot plain
plain=$(health_pixels plain)
[ "$plain" -ge $((full - 100)) ] || fail "Z or X without Ctrl+Shift changed the health bar ($full -> $plain pixels)"
press_chord "$WINDOW" ctrl shift x
sleep 1
shot frozen
frozen=$(health_pixels frozen)
[ "$frozen" -lt 100 ] || fail "Ctrl+Shift+X did not hide the HUD ($frozen health bar pixels)"
press_chord "$WINDOW" ctrl shift c
sleep 1
shot freed
freed=$(health_pixels freed)
[ "$freed" -ge $((full - 100)) ] || fail "Ctrl+Shift+C did not bring the HUD back ($freed health bar pixels)"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (health bar $full pixels, $plain after Z and X, $frozen after Ctrl+Shift+X, $freed after Ctrl+Shift+C)"
