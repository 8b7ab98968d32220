#!/usr/bin/env bash
# The vehicle starts on the floating tile of the Props level: the tile
# shakes, drops away under it (the vehicle lands on the yard below) and is
# put back in its place a few seconds later.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/props_helpers.bash"

use_props_level 20 3 0
rest=$(python3 -c "
import json
for o in json.load(open('$WORK/assets/Levels/Menu.json'))['GameObjects']['mChildList']:
    if o['mName'] == 'FallingTile': print(o['mTransform']['mPosition']['y'])")
start_props_game
fell=""
heights=""
back=""
for i in $(seq 1 10); do
  save_from_pause "tile$i"
  tile=$(saved "tile$i" FallingTile y)
  durvo=$(saved "tile$i" Durvo y)
  heights="$heights $tile/$durvo"
  if [ -z "$fell" ]; then
    awk -v t="$tile" -v r="$rest" 'BEGIN { exit !(t < r - 1) }' && at_least 1 "$durvo" && fell=$i
  elif near "$tile" "$rest" 0.001; then
    back=$i
    break
  fi
done
[ -n "$fell" ] || fail "the tile never fell under the vehicle (tile/vehicle heights:$heights)"
[ -n "$back" ] || fail "the tile did not come back to y $rest (tile/vehicle heights:$heights)"
at_least 1 "$(saved "tile$back" Durvo y)" || fail "the vehicle is back on the tile"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (tile/vehicle heights:$heights)"
