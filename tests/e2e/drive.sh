#!/usr/bin/env bash
# The player's vehicle in the sandbox level: holding w drives it (most of
# the picture changes as the camera follows). The sandbox level stands in
# for the start level "Menu". Firing is covered by the cannon's unit tests:
# a screenshot cannot tell a bullet from the settling dust reliably.
source "$(dirname "$0")/lib.sh"

artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"

cp "$WORK/assets/Levels/Sandbox.json" "$WORK/assets/Levels/Menu.json"
cp "$WORK/assets/Levels/Assets/SandboxAssets.json" "$WORK/assets/Levels/Assets/MenuAssets.json"

# Screenshots the window into $1 once the lit scene is drawn.
wait_for_scene() {
  local shot="$1" tries=0 colours=0
  while [ $tries -lt 100 ]; do
    if import -window "$WINDOW" "$shot" 2>/dev/null; then
      colours=$(convert "$shot" -format "%k" info: 2>/dev/null || echo 0)
      [ "$colours" -ge 50 ] && return 0
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before the scene was drawn"
    sleep 0.1
    tries=$((tries + 1))
  done
  fail "the scene was not drawn within 10 s (the window shows $colours colours)"
}

shot() { import -window "$WINDOW" "$WORK/$1.png" 2>/dev/null || fail "could not take the screenshot $1"; }

# Pixels that differ between two shots, in the region $3 (a geometry) or all.
changed_pixels() {
  local a="$WORK/$1.png" b="$WORK/$2.png" count
  [ -n "${3:-}" ] && { a="$a[$3]"; b="$b[$3]"; }
  count=$(compare -metric AE -fuzz 5% "$a" "$b" null: 2>&1 | cut -d' ' -f1)
  count=${count%.*}
  [[ "$count" =~ ^[0-9]+$ ]] || fail "could not compare the screenshots: $count"
  echo "$count"
}

start_game
wait_for_window
wait_for_scene "$WORK/start.png"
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
