#!/usr/bin/env bash
# Started in Edit with the editor windows at known places: selecting "Sparks"
# in the object tree shows its inspector, opening its ParticleSystem section
# and clearing "Loop" reaches the component, and File > Save writes the
# change into the level file.
source "$(dirname "$0")/lib.sh"

# The former start scene, whose object tree is short enough to click in.
cp "$(dirname "$0")/fixtures/FreeCameraScene.json" "$WORK/assets/Levels/Menu.json"
cp "$(dirname "$0")/fixtures/FreeCameraSceneAssets.json" "$WORK/assets/Levels/Assets/MenuAssets.json"
start_in_editor
place_editor_windows

sparks_loop() {
  python3 - "$1" <<'PY'
import json, sys
def find(o):
    for c in o.get("mChildList") or []:
        if c.get("mName") == "Sparks":
            return c
        f = find(c)
        if f:
            return f
found = find(json.load(open(sys.argv[1]))["GameObjects"])
print(found["mComponentMap"]["ParticleSystem"]["mLoop"] if found else "missing")
PY
}
[ "$(sparks_loop "$WORK/assets/Levels/Menu.json")" = "True" ] || fail "the test level's Sparks does not loop to begin with"

start_game
wait_for_window
wait_for_log "Window created"
sleep 2
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"

click_at 119 258   # "Sparks" in the object tree
# The first press after a tree click does not reach another window's items
# (seen here), so the inspector's empty area takes one first.
click_at 1000 560
click_at 1000 195  # the ParticleSystem header, clear of the gizmo over the scene
click_at 722 303   # its "Loop" check box
if [ -n "${ROVLET_ARTIFACTS:-}" ]; then
  mkdir -p "$ROVLET_ARTIFACTS"
  import -window root "$ROVLET_ARTIFACTS/inspector_edit_save.png" 2>/dev/null || true
fi

click_at 31 10      # "File" in the main menu bar
click_at 33 38      # its "Save"
wait_for_log "Saving Objects in level: Menu"
[ "$(sparks_loop "$WORK/assets/Levels/Menu.json")" = "False" ] || fail "the cleared Loop did not reach the saved level"

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS"
