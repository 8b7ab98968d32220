# Shared steps of the scripted level runs (sourced after lib.sh): a player's
# keys and mouse drive the vehicle and fire; where the vehicle stands and
# which objects are left is read from the level saved in Pause (Ctrl+Shift+F6,
# Ctrl+S, Enter, Ctrl+Shift+F5), while the game's own clocks stand still.
# The vehicle's camera looks along the level's start heading as long as the
# mouse is not moved: W/S drive along it and D/A across it.

RUN_SAVES=0
RUN_LEVEL_NAME=Menu

# Stages level $1 of the test copy as the start level, starts the game in
# it, skips the intro with Space and waits for play. PROGRESS is the
# level's progress file.
start_staged_run() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/fixtures/stage_level.py" "$WORK/assets" "$1" || fail "could not stage the level"
  PROGRESS="$WORK/assets/Levels/LevelManager/Menu.json"
  start_game
  wait_for_window
  wait_for_level_drawn
  grep -q "builder not found" "$WORK/game.log" && fail "a component of the level is not registered"
  centre_pointer
  sleep 1
  hold space 0.5
  sleep 2
}

# The window's size and centre; the pointer at the centre.
centre_pointer() {
  local size
  size=$(xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ {print $2}')
  CENTRE_X=$(( ${size%x*} / 2 ))
  CENTRE_Y=$(( ${size#*x} / 2 ))
  xdotool mousemove --window "$WINDOW" "$CENTRE_X" "$CENTRE_Y"
}

# Saves the running level in Pause into $WORK/$1.json and plays on.
save_state() {
  press_chord "$WINDOW" ctrl shift F6
  press_chord "$WINDOW" ctrl s
  press_chord "$WINDOW" Return
  RUN_SAVES=$((RUN_SAVES + 1))
  wait_for_log "Saving Objects in level: $RUN_LEVEL_NAME" "$RUN_SAVES"
  cp "$WORK/assets/Levels/$RUN_LEVEL_NAME.json" "$WORK/$1.json"
  cp "$WORK/$1.json" "$WORK/last.json"
  # Back in play the pointer must rest at the centre, or the turret turns.
  centre_pointer
  press_chord "$WINDOW" ctrl shift F5
}

# The world position "x y z" of the top-level object $2 in the saved tree $1,
# or nothing when it is gone.
position_of() {
  python3 - "$WORK/$1.json" "$2" <<'PY'
import json, sys
for o in json.load(open(sys.argv[1]))["GameObjects"]["mChildList"] or []:
    if o and o.get("mName") == sys.argv[2]:
        p = o["mTransform"]["mPosition"]
        print("%.2f %.2f %.2f" % (p["x"], p["y"], p["z"]))
        break
PY
}

# How many top-level objects of the saved tree $1 have a name starting with $2.
count_named() {
  python3 - "$WORK/$1.json" "$2" <<'PY'
import json, sys
print(sum(1 for o in json.load(open(sys.argv[1]))["GameObjects"]["mChildList"] or []
          if o and o.get("mName", "").startswith(sys.argv[2])))
PY
}

# Holds key $1 for $2 seconds.
hold() {
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  xdotool keydown --window "$WINDOW" "$1"
  sleep "$2"
  xdotool keyup --window "$WINDOW" "$1"
}

# Seconds to hold a key for a distance $1 at $2 units a second (0.15..2.5 s).
hold_time() { awk -v d="$1" -v v="$2" 'BEGIN { t = (d < 0 ? -d : d) / v; if (t < 0.15) t = 0.15; if (t > 2.5) t = 2.5; printf "%.2f", t }'; }

# Drives the vehicle to within $3 (default 1.5) of (x $1, z $2) of the level,
# the camera looking along +x: W/S move along x, D/A along z, starting from
# where the last save found it. Fails after twelve tries. The speeds along each axis are learnt from each move (a
# short press moves less than its share of a long one).
SPEED_X=${SPEED_X:-12}
SPEED_Z=${SPEED_Z:-12}
drive_to() {
  local x="$1" z="$2" tol="${3:-1.5}" tries=0 here dx dz tx tz px py pz ox oz
  [ -f "$WORK/last.json" ] || save_state pos
  cp "$WORK/last.json" "$WORK/pos.json"
  while :; do
    here=$(position_of pos Durvo)
    [ -n "$here" ] || fail "no vehicle in the saved level"
    read -r px py pz <<<"$here"
    dx=$(awk -v a="$x" -v b="$px" 'BEGIN { printf "%.2f", a - b }')
    dz=$(awk -v a="$z" -v b="$pz" 'BEGIN { printf "%.2f", a - b }')
    near "$dx" 0 "$tol" && near "$dz" 0 "$tol" && return 0
    # A level may end the drive (its game is over): DRIVE_GUARD names a
    # check that must hold on the last save.
    if [ -n "${DRIVE_GUARD:-}" ] && ! "$DRIVE_GUARD"; then return 1; fi
    [ $tries -ge 12 ] && fail "the vehicle did not reach ($x, $z): it stands at ($px, $pz)"
    tries=$((tries + 1))
    tx=0
    tz=0
    if ! near "$dx" 0 "$tol"; then
      tx=$(hold_time "$dx" "$SPEED_X")
      if at_least "$dx" 0; then hold w "$tx"; else hold s "$tx"; fi
      sleep 0.3
    fi
    if ! near "$dz" 0 "$tol"; then
      tz=$(hold_time "$dz" "$SPEED_Z")
      if at_least "$dz" 0; then hold d "$tz"; else hold a "$tz"; fi
      sleep 0.3
    fi
    ox=$px
    oz=$pz
    save_state pos
    read -r px py pz <<<"$(position_of pos Durvo)"
    SPEED_X=$(learn_speed "$SPEED_X" "$ox" "$px" "$tx")
    SPEED_Z=$(learn_speed "$SPEED_Z" "$oz" "$pz" "$tz")
  done
}

# A new speed estimate from a move from $2 to $3 in $4 seconds (the old
# one $1 when the key was not held), kept within 3..30 units a second.
learn_speed() {
  awk -v v="$1" -v a="$2" -v b="$3" -v t="$4" 'BEGIN {
    if (t <= 0) { printf "%.2f", v; exit }
    d = b - a; if (d < 0) d = -d
    n = d / t; if (n < 3) n = 3; if (n > 30) n = 30
    printf "%.2f", (v + n) / 2 }'
}

# $1 shots with the left button, each held over a few frames: the cannon
# fires on the frame that sees the button go down, and a click shorter than
# a frame (at a low frame rate) shows only as a release and fires nothing.
burst() {
  local i
  for i in $(seq 1 "$1"); do
    xdotool mousedown 1
    sleep 0.3
    xdotool mouseup 1
    sleep 0.2
  done
}

# True when |$1 - $2| <= $3.
near() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { x = a - b; if (x < 0) x = -x; exit !(x <= d) }'; }

# The English text of the object named $2 (anywhere in the saved tree $1).
text_of() {
  python3 - "$WORK/$1.json" "$2" <<'PY'
import json, sys
def walk(objects):
    for o in objects or []:
        if not o:
            continue
        yield o
        yield from walk(o.get("mChildList"))
for o in walk(json.load(open(sys.argv[1]))["GameObjects"]["mChildList"]):
    if o.get("mName") == sys.argv[2]:
        print(o["mComponentMap"]["Text"]["lEnglish"])
        break
PY
}

# After the drive into the exit: the pass animation (7 s) and the overworld's
# first entry are awaited, a screenshot $3 taken and the game stopped; the
# level's progress file $1 must hold $2 beaten keys, and Levels.json the same
# number of collected keys.
expect_keys_kept() {
  local progress="$1" count="$2"
  wait_for_log "^Recompute" 2
  sleep 2
  screenshot "$3"
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
  python3 - "$progress" "$WORK/assets/Levels/Levels.json" "$count" <<'PY' || fail "the keys were not kept"
import json, sys
count = int(sys.argv[3])
beaten = [o["value"] for o in json.load(open(sys.argv[1])).get("Objectives", [])]
assert beaten.count(True) == count, "the level's keys are saved as %r" % beaten
keys = json.load(open(sys.argv[2]))["mGlobalSettings"]["collectedKeys"]
assert keys == count, "collectedKeys is %r" % keys
PY
}
