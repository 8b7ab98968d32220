#!/usr/bin/env bash
# The boss arena as a player enters it: driving over the bridge onto the
# activator starts the fight: the boss flies in (the picture above the
# horizon changes while it comes), circles and opens its first dart board
# (the game prints the board's id), and the floor tiles rise (the picture
# below the horizon changes). The arena stands in for the start level.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fixtures/boss_arena.bash"

artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"

use_level_as_menu BossArena

start_game_drawn "$WORK/start.png"
pointer_in_middle
sleep 1.5
grep -q "builder not found" "$WORK/game.log" && fail "a component of the arena is not registered"
[ "$(boards_opened)" -eq 0 ] || fail "a board opened before the fight started"

drive_onto_activator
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
wait_for_board
sleep 2
shot risen
rising=$(changed_pixels entrance1 risen "$ground")
[ "$rising" -gt $((width * height / 20)) ] || fail "the floor did not rise: $rising ground pixels changed"
grep -q "builder not found" "$WORK/game.log" && fail "a pooled enemy or explosion is not registered"

for s in entrance0 entrance1 risen; do cp "$WORK/$s.png" "$artifacts/boss-$s.png"; done
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS ($flying sky pixels changed as the boss came, $rising ground pixels as the floor rose)"
