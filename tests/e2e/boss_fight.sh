#!/usr/bin/env bash
# The boss arena as a player enters it: driving over the bridge onto the
# activator starts the fight: the boss flies in (the picture above the
# horizon changes while it comes), circles and opens its first dart board
# (the game prints the board's id), and the floor tiles rise (the picture
# below the horizon changes). The arena stands in for the start level.
source "$(dirname "$0")/lib.sh"

artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"

cp "$WORK/assets/Levels/BossArena.json" "$WORK/assets/Levels/Menu.json"
cp "$WORK/assets/Levels/Assets/BossArenaAssets.json" "$WORK/assets/Levels/Assets/MenuAssets.json"

shot() { import -window "$WINDOW" "$WORK/$1.png" 2>/dev/null || fail "could not take the screenshot $1"; }

wait_for_scene() {
  local tries=0 colours=0
  while [ $tries -lt 100 ]; do
    if import -window "$WINDOW" "$WORK/start.png" 2>/dev/null; then
      colours=$(convert "$WORK/start.png" -format "%k" info: 2>/dev/null || echo 0)
      [ "$colours" -ge 50 ] && return 0
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before the scene was drawn"
    sleep 0.1
    tries=$((tries + 1))
  done
  fail "the scene was not drawn within 10 s (the window shows $colours colours)"
}

# Pixels that differ between two shots in the region $3.
changed_pixels() {
  local count
  count=$(compare -metric AE -fuzz 5% "$WORK/$1.png[$3]" "$WORK/$2.png[$3]" null: 2>&1 | cut -d' ' -f1)
  count=${count%.*}
  [[ "$count" =~ ^[0-9]+$ ]] || fail "could not compare the screenshots: $count"
  echo "$count"
}

start_game
wait_for_window
wait_for_scene
sleep 1
xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool mousemove --window "$WINDOW" 640 360
sleep 0.5
grep -q "builder not found" "$WORK/game.log" && fail "a component of the arena is not registered"
grep -qE '^[0-9]+$' "$WORK/game.log" && fail "a board opened before the fight started"

# Over the bridge and onto the activator.
xdotool keydown --window "$WINDOW" w
sleep 5
xdotool keyup --window "$WINDOW" w
shot entrance0
sleep 3
shot entrance1
width=$(identify -format "%w" "$WORK/entrance0.png")
height=$(identify -format "%h" "$WORK/entrance0.png")
# The sky between the HUD's top row and the horizon, and the band around
# the horizon where the far tiles stand once they rise.
sky="${width}x$((height * 3 / 10))+0+$((height / 8))"
ground="${width}x$((height / 2))+0+$((height / 4))"
flying=$(changed_pixels entrance0 entrance1 "$sky")
[ "$flying" -gt 300 ] || fail "nothing came into the sky after the activator: $flying pixels changed"

# The circling opens a board 6 s after the entrance and prints its id; the
# floor has started to rise 3 s after the entrance.
wait_for_log '^[0-9]\+$'
sleep 2
shot risen
rising=$(changed_pixels entrance1 risen "$ground")
[ "$rising" -gt $((width * height / 20)) ] || fail "the floor did not rise: $rising ground pixels changed"
grep -q "builder not found" "$WORK/game.log" && fail "a pooled enemy or explosion is not registered"

for s in entrance0 entrance1 risen; do cp "$WORK/$s.png" "$artifacts/boss-$s.png"; done
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS ($flying sky pixels changed as the boss came, $rising ground pixels as the floor rose)"
