#!/usr/bin/env bash
# Ctrl+Shift+D in Edit flips the overlay flag once and leaves the pointer
# free: the editor's own Ctrl+D used to fire in the same frame, undo the
# flag and leave the mouse locked at the window centre.
source "$(dirname "$0")/lib.sh"

start_in_editor

start_game
wait_for_window
wait_for_picture
sleep 2
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
xdotool mousemove $((X + 700)) $((Y + 500))
sleep 0.5
press_chord "$WINDOW" ctrl shift d
for spot in "300 420" "900 600"; do
  read -r px py <<<"$spot"
  xdotool mousemove $((X + px)) $((Y + py))
  sleep 1.5
  location=$(xdotool getmouselocation)
  lx=$(sed -e 's/^x:\([0-9-]*\) .*/\1/' <<<"$location")
  ly=$(sed -e 's/^.* y:\([0-9-]*\) .*/\1/' <<<"$location")
  [ "$lx" -eq $((X + px)) ] && [ "$ly" -eq $((Y + py)) ] ||
    fail "the pointer was moved to ($lx, $ly) instead of staying at ($((X + px)), $((Y + py))): the mouse is locked in Edit"
done

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS"
