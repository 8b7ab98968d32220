#!/usr/bin/env bash
# A vehicle restarted at the arena's checkpoint sees the activator ahead (a
# glowing band and two posts), may back off onto the bridge and drive on:
# the bridge falls only when the vehicle is on the activator, far past it,
# and backing off for a second after that is safe. In this test's copy the
# vehicle starts where a restart at the checkpoint puts it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fixtures/boss_arena.bash"

use_level_as_menu BossArena
level="$WORK/assets/Levels/Menu.json"
checkpoint=$(python3 - "$level" <<'PY'
import json, sys
from level_tree import below
p = next(o for o in below(json.load(open(sys.argv[1]))["GameObjects"]) if o["mName"] == "ArenaCheckpoint")["mTransform"]["mPosition"]
print("%s,%s,%s" % (p["x"], p["y"] + 0.08, p["z"]))
PY
) || fail "no checkpoint in the arena"
move_objects "$level" "Durvo=$checkpoint"

# Pixels of the activator's glow in shot $1.
glow() {
  convert "$WORK/$1.png" -fuzz 12% -fill white -opaque "rgb(255,77,191)" -fill black +opaque white \
    -format "%[fx:int(mean*w*h)]" info: 2>/dev/null || echo 0
}
# Red excess of shot $1: the death effect reddens the picture.
dying() { at_least "$(convert "$WORK/$1.png" -format "%[fx:mean.r - mean.g]" info:)" 0.2; }

start_game
wait_for_window
wait_for_log "Recompute"
sleep 2
shot at_checkpoint
lit=$(glow at_checkpoint)
[ "$lit" -gt 300 ] || fail "the activator is not seen from the checkpoint ($lit glowing pixels)"
hold_key s 1.5
sleep 1
shot backed_off
dying backed_off && fail "backing off the checkpoint killed the vehicle"
[ "$(boards_opened)" -eq 0 ] || fail "the boss woke while the vehicle backed off"
hold_key w 4
hold_key s 1
# The boss enters for 6 s and opens its first board 6 s later.
wait_for_board
shot fight
dying fight && fail "the vehicle died after backing off the woken activator"
[ "$(grep -c Recompute "$WORK/game.log")" -eq 1 ] || fail "the level started again: the vehicle fell"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS ($lit glowing pixels of the activator seen from the checkpoint; backing off before and after the wake-up is safe)"
