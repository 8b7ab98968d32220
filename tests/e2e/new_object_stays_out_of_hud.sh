#!/usr/bin/env bash
# Started in Edit on the start level (a game camera and an orthographic HUD
# camera): New > Object makes an object whose renderer the HUD camera does
# not draw (it once showed a ghost copy there), as the level's own scene
# objects; the saved level says so, so a reload keeps it.
source "$(dirname "$0")/lib.sh"

start_in_editor

# The ids of the level's orthographic (HUD) cameras, and the cameras kept
# away from the objects named $2 in the level file $1, as sorted lists.
hud_id() {
  python3 - "$1" <<'PY'
import json, sys
from level_tree import below
ids = []
for c in below(json.load(open(sys.argv[1]))["GameObjects"]):
    cam = (c.get("mComponentMap") or {}).get("Camera")
    if cam and cam.get("mCameraType") == 1:
        ids.append(c["mId"])
print(sorted(ids) if ids else "")
PY
}
excluded_cameras() {
  python3 - "$1" "$2" <<'PY'
import json, sys
from level_tree import below
for c in below(json.load(open(sys.argv[1]))["GameObjects"]):
    if c.get("mName") == sys.argv[2]:
        print(sorted(((c.get("mComponentMap") or {}).get("ModelRenderer") or {}).get("mCameras") or []))
PY
}
hud=$(hud_id "$WORK/assets/Levels/Menu.json")
[ -n "$hud" ] || fail "the start level has no HUD camera"
[ "$hud" != "[]" ] || fail "the start level has no HUD camera"

start_game
wait_for_window
wait_for_picture
sleep 2
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
click_at 590 10     # "New" in the main menu bar
xdotool mousemove $((X + 600)) $((Y + 58))   # its "Object"
sleep 1
xdotool mousemove $((X + 760)) $((Y + 58))
sleep 0.5
click_at 800 60     # the "Name" field
xdotool type --delay 150 "Prop"
sleep 0.5
click_at 715 88     # "Add it!"
press_chord "$WINDOW" ctrl s
wait_for_log "Saving Objects in level: Menu"

cameras=$(excluded_cameras "$WORK/assets/Levels/Menu.json" Prop)
[ -n "$cameras" ] || fail "no new object \"Prop\" in the saved level"
[ "$cameras" = "$hud" ] || fail "the new object's renderer is drawn by a HUD camera of $hud (it keeps out only $cameras)"

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS"
