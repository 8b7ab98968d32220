#!/usr/bin/env bash
# Ctrl+Shift+D shows and hides the editor overlay over the running game
# without being a game key: the vehicle does not drive right with the D,
# and while the overlay has the pointer, moving it to the window's edge does
# not spin the turret. In the overworld (a quiet level whose camera follows
# the vehicle), the picture after the overlay is gone again is the picture
# before it. Pictures in the artifacts folder ("chord_*").
source "$(dirname "$0")/lib.sh"

enter_past_intro Overworld
screenshot chord_before
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
press_chord "$WINDOW" ctrl shift d
sleep 1
screenshot chord_overlay
[ "$(changed_pixels chord_before chord_overlay)" -gt 5000 ] || fail "Ctrl+Shift+D did not show the overlay"
xdotool mousemove $((X + 60)) $((Y + 360))
sleep 2
xdotool mousemove $((X + 640)) $((Y + 360))
sleep 0.5
press_chord "$WINDOW" ctrl shift d
sleep 2
screenshot chord_after
# The vehicle and its turret, and the hub around them (the camera follows).
changed=$(changed_pixels chord_before chord_after "900x420+190+260" 8%)
[ "$changed" -lt 3000 ] || fail "the chord moved the game: $changed pixels around the vehicle changed"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS ($changed pixels changed around the vehicle)"
