#!/usr/bin/env bash
# A mine thrown with the right button goes off when the right button is
# clicked again, even with a click quicker than a frame (the way a player
# clicks at a low frame rate): the mine lying in the middle of the picture
# bursts and is gone.
source "$(dirname "$0")/lib.sh"

python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" Sandbox --no-intro || fail "could not stage the level"

start_game
wait_for_window
wait_for_picture
sleep 3
xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool mousemove --window "$WINDOW" 640 360
sleep 1
shot before
# Charge and throw: the button held for almost a second.
xdotool mousedown 3
sleep 0.8
xdotool mouseup 3
sleep 1.5
shot thrown
[ "$(changed_pixels before thrown 400x300+440+150 10%)" -gt 40 ] || fail "no mine was thrown"

# Pixels of the mine's dark green in the middle of the shot $1, where the
# thrown mine lies (the floor and its tiles are greyer).
mine_pixels() {
  convert "$WORK/$1.png" -crop 400x300+440+150 +repage \
    -fx "(g > 0.08 && g > 2.2 * r && g > 1.8 * b) ? 1 : 0" -format "%[fx:int(mean*w*h)]" info:
}
lying=$(mine_pixels thrown)
[ "$lying" -gt 100 ] || fail "the thrown mine is not in the middle of the picture ($lying pixels)"
# Down and up a few milliseconds apart: at a low frame rate a player's
# quick click arrives within one frame like this.
xdotool mousedown 3
xdotool mouseup 3
# A mine that went off is hidden at once; one that did not lies on.
gone=0
for _ in $(seq 1 20); do
  shot after
  left=$(mine_pixels after)
  [ "$left" -lt 20 ] && { gone=1; break; }
  sleep 0.2
done
artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"
cp "$WORK/thrown.png" "$artifacts/mine-thrown.png"
cp "$WORK/after.png" "$artifacts/mine-after-click.png"
[ "$gone" -eq 1 ] || fail "the quick click did not set the mine off ($left of its $lying pixels still shown)"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (the mine went off: $lying pixels of it before the click, $left after)"
