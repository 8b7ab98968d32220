#!/usr/bin/env bash
# Started in Edit on a level with a block on a path: its Path3D's
# "PathEditor" button enters path mode, "TestPath" runs the block along the
# path, and the window's own "PathEditor" button leaves path mode. Leaving
# stops the test and puts the block back, so a save writes it where it was
# placed (the test once kept running and Ctrl+S saved the moved block).
source "$(dirname "$0")/lib.sh"

cp "$(dirname "$0")/fixtures/PathLevel.json" "$WORK/assets/Levels/Menu.json"
start_in_editor
place_editor_windows
cat >>"$WORK/imgui.ini" <<'INI'

[Window][PathEditor]
Pos=60,60
Size=320,500
Collapsed=0
INI

block_position() {
  python3 - "$1" <<'PY'
import json, sys
for c in json.load(open(sys.argv[1]))["GameObjects"]["mChildList"]:
    if c and c.get("mName") == "LinearBlock":
        p = c["mTransform"]["mPosition"]
        print("%.3f %.3f %.3f" % (p["x"], p["y"], p["z"]))
PY
}
placed=$(block_position "$WORK/assets/Levels/Menu.json")
[ -n "$placed" ] || fail "the test level has no LinearBlock"

start_game
wait_for_window
wait_for_picture
sleep 2
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
click_at 134 158    # "LinearBlock" in the object tree
click_at 1000 600   # the inspector's empty area takes the first press after a tree click
click_at 900 249    # its Path3D header
click_at 750 276    # the Path3D's "PathEditor" button: path mode
click_at 82 140     # "TestPath"
sleep 3
click_at 110 101    # the window's "PathEditor" button: path mode ends
press_chord "$WINDOW" ctrl s
wait_for_log "Saving Objects in level: Menu"

saved=$(block_position "$WORK/assets/Levels/Menu.json")
[ "$saved" = "$placed" ] || fail "the block was saved at ($saved), not where it was placed ($placed)"

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS"
