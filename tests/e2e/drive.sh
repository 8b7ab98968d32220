#!/usr/bin/env bash
# The player's vehicle in the sandbox level: holding w drives it (most of
# the picture changes as the camera follows). The sandbox level stands in
# for the start level "Menu". Firing is covered by the cannon's unit tests:
# a screenshot cannot tell a bullet from the settling dust reliably.
source "$(dirname "$0")/lib.sh"

artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"

use_level_as_menu Sandbox

start_game_drawn "$WORK/start.png"
pointer_in_middle
sleep 2.5
drive_from_standstill 2
grep -q "builder not found" "$WORK/game.log" && fail "a component of the vehicle is not registered"
driven=$DRIVEN total=$GROUND_PIXELS
# A parked view changes a few percent (particles); driving moves the whole ground.
[ "$driven" -gt $((total / 10)) ] || fail "holding w did not drive the vehicle: only $driven of $total ground pixels changed"

cp "$WORK/parked.png" "$artifacts/sandbox-parked.png"
cp "$WORK/driven.png" "$artifacts/sandbox-driven.png"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS ($driven of $total ground pixels changed by driving)"
