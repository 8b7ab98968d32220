#!/usr/bin/env bash
# A save in Pause writes the running game into the level. It asks first
# (Enter confirms), and the objects the game makes while it runs (the
# vehicle's mine and bullets, the turrets' bullets) are never written. The
# sandbox level stands in for the start level "Menu".
source "$(dirname "$0")/lib.sh"

use_level_as_menu Sandbox

# Names of the objects of the level file $1 made at run time, one a line.
runtime_objects() {
  python3 - "$1" <<'PY'
import json, sys
from level_tree import below
runtime = ("Mine", "DurvoBullet", "TurretBullet", "DroppedCollectible")
found = [c["mName"] for c in below(json.load(open(sys.argv[1]))["GameObjects"]) if c.get("mName") in runtime]
print("\n".join(found))
PY
}

[ -z "$(runtime_objects "$WORK/assets/Levels/Menu.json")" ] || fail "the test level holds run-time objects to begin with"

start_game
wait_for_window
wait_for_picture
sleep 3
# Two shots, each held over a few frames.
for shot in 1 2; do
  xdotool mousedown --window "$WINDOW" 1
  sleep 0.3
  xdotool mouseup --window "$WINDOW" 1
  sleep 0.5
done
ask_to_save_in_pause
grep -q "Saving Objects in level: Menu" "$WORK/game.log" && fail "a save in Pause did not ask first"
confirm_save

left=$(runtime_objects "$WORK/assets/Levels/Menu.json" | grep . | sort | uniq -c | tr "\n" " ")
[ -z "$left" ] || fail "the save wrote run-time objects into the level: $left"

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS"
