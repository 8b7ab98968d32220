#!/usr/bin/env bash
# The TV room's key of the normal world lies in the court between the two
# walls. The vehicle starts before it, drives through it (the key is taken:
# its model hidden) and on across the court's border at x = 62, where the
# court region hides and the world state is sent again. The taken key must
# stay taken: saved from Pause, its model is still hidden.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/props_helpers.bash"

python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" TubeTVLevel --no-intro --move Durvo 44 0 14 \
  || fail "could not stage the level"

start_props_game
wait_for_level_drawn
save_from_pause start
[ "$(saved start RoomKey visible)" = true ] || fail "the key is not shown at the start"

# Forward (+x) in short stretches, slowly enough to take the key as it
# bobs, then on over the border; a loaded machine plays slower, so a few
# more stretches before giving up.
taken=""
for i in $(seq 1 24); do
  if [ -z "$taken" ]; then hold_key w 0.4; else hold_key w 0.8; fi
  save_from_pause "drive$i"
  x=$(saved "drive$i" Durvo x)
  if [ -z "$taken" ] && [ "$(saved "drive$i" RoomKey visible)" = false ]; then taken=$x; fi
  [ -z "$taken" ] && at_least "$x" 55 && fail "the vehicle passed the key without taking it (x $x)"
  at_least "$x" 66 && break
done
[ -n "$taken" ] || fail "the key was never taken (x $x)"
at_least "$x" 66 || fail "the vehicle did not cross the court's border: x $x"
[ "$(saved "drive$i" RoomKey visible)" = false ] || fail "the taken key is shown again after the border (x $x)"
grep -q "found no Durvo" "$WORK/game.log" && fail "a region did not find the vehicle"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (the key taken at x $taken stayed taken with the vehicle at x $x)"
