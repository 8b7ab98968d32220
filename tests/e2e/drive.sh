#!/usr/bin/env bash
# The player's vehicle in the sandbox level: holding w drives it (most of
# the picture changes as the camera follows). The sandbox level stands in
# for the start level "Menu". Firing is covered by the cannon's unit tests:
# a screenshot cannot tell a bullet from the settling dust reliably.
source "$(dirname "$0")/lib.sh"

artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"

use_level_as_menu Sandbox


start_game
wait_for_window
wait_for_picture "$WORK/start.png"
sleep 2
xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool mousemove --window "$WINDOW" 640 360
sleep 0.5
shot parked
xdotool keydown --window "$WINDOW" w
sleep 2
xdotool keyup --window "$WINDOW" w
shot driven
grep -q "builder not found" "$WORK/game.log" && fail "a component of the vehicle is not registered"
# The ground below the horizon is where driving shows; the sky stays.
width=$(identify -format "%w" "$WORK/parked.png")
height=$(identify -format "%h" "$WORK/parked.png")
ground="${width}x$((height / 2))+0+$((height / 2))"
total=$((width * height / 2))
driven=$(changed_pixels parked driven "$ground")
# A parked view changes a few percent (particles); driving moves the whole ground.
[ "$driven" -gt $((total / 10)) ] || fail "holding w did not drive the vehicle: only $driven of $total ground pixels changed"

cp "$WORK/parked.png" "$artifacts/sandbox-parked.png"
cp "$WORK/driven.png" "$artifacts/sandbox-driven.png"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS ($driven of $total ground pixels changed by driving)"
