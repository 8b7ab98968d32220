# Shared steps of the props end-to-end tests (sourced after lib.sh): the
# "Props" level stands in for the start level, with the vehicle moved to
# where a test needs it; the level saved from Pause tells where things are.

PROPS_SAVES=0

# Copies the Props level over the start level, the vehicle (with its camera,
# crosshair and burst) moved so that "Durvo" stands at ($1, $2, $3).
use_props_level() {
  python3 - "$WORK/assets/Levels/Props.json" "$WORK/assets/Levels/Menu.json" "$1" "$2" "$3" <<'PY' || fail "could not place the vehicle in the Props level"
import json, sys
source, target, x, y, z = sys.argv[1], sys.argv[2], *map(float, sys.argv[3:6])
level = json.load(open(source))
top = {o["mName"]: o for o in level["GameObjects"]["mChildList"]}
start = top["Durvo"]["mTransform"]["mPosition"]
shift = (x - start["x"], y - start["y"], z - start["z"])
for name in ("Durvo", "DurvoCamera", "Cross", "DurvoParticle"):
    p = top[name]["mTransform"]["mPosition"]
    p["x"], p["y"], p["z"] = p["x"] + shift[0], p["y"] + shift[1], p["z"] + shift[2]
json.dump(level, open(target, "w"), indent=1)
PY
  cp "$WORK/assets/Levels/Assets/PropsAssets.json" "$WORK/assets/Levels/Assets/MenuAssets.json"
}

# Starts the game and waits until the level runs.
start_props_game() {
  start_game
  wait_for_window
  wait_for_log "Window created"
  sleep 1
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  # The pointer at the window's centre keeps the turret (and so the camera
  # and the direction w drives in) straight ahead.
  local size
  size=$(xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ {print $2}')
  xdotool mousemove --window "$WINDOW" $(( ${size%x*} / 2 )) $(( ${size#*x} / 2 ))
  grep -q "builder not found" "$WORK/game.log" && fail "a component of the Props level is not registered"
}

# Pauses, saves the level and plays on; the saved tree is kept as $WORK/$1.json.
save_from_pause() {
  press_chord "$WINDOW" ctrl shift F6
  press_chord "$WINDOW" ctrl s
  # A save in Pause asks first: Return confirms.
  press_chord "$WINDOW" Return
  PROPS_SAVES=$((PROPS_SAVES + 1))
  wait_for_log "Saving Objects in level: Menu" "$PROPS_SAVES"
  cp "$WORK/assets/Levels/Menu.json" "$WORK/$1.json"
  press_chord "$WINDOW" ctrl shift F5
}

# Prints a value of the object named $2 in the saved tree $1: "x", "y", "z"
# of its local position, "angle" (degrees) of its local rotation, or
# "visible" (true or false) of its model.
saved() {
  python3 - "$WORK/$1.json" "$2" "$3" <<'PY' || fail "no object $2 in the saved level $1"
import json, math, sys
path, name, what = sys.argv[1:4]
def find(objects):
    for o in objects:
        if not o:
            continue
        if o.get("mName") == name:
            return o
        found = find(o.get("mChildList") or [])
        if found:
            return found
    return None
o = find(json.load(open(path))["GameObjects"]["mChildList"])
if o is None:
    sys.exit(1)
t = o["mTransform"]
if what == "visible":
    print("true" if o["mComponentMap"]["ModelRenderer"]["mVisible"] else "false")
elif what == "angle":
    w = min(1.0, abs(t["mQuat"]["w"]))
    print("%.3f" % math.degrees(2.0 * math.acos(w)))
else:
    print("%.3f" % t["mPosition"][what])
PY
}

# True when |$1 - $2| <= $3.
near() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { x = a - b; if (x < 0) x = -x; exit !(x <= d) }'; }
