#!/usr/bin/env bash
# Blackboard is finished with real keys, mouse and the shipped timings: the
# run passes the hammers to the first key, crosses the falling tiles, and in
# the arena throws a mine that breaks the shield, then aims the cannon with
# the mouse at each turret and flying turret as it meets them and fires until
# all four are down and the gate sinks; it takes the second key on the way
# out, the third past the gate, and leaves by the exit behind the final door.
# Each leg ends on a checkpoint, where the pause menu's Restart puts the
# vehicle back (the keys stay taken); a leg that fails is tried again from
# its checkpoint. BLACKBOARD_FROM=<checkpoint> starts a run there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/levels_run.bash"

# Where the biggest blob of a colour ("orange": a turret's head, "blue": a
# flying turret) lies in the shot $1, as "dx dy cells" from the aim dot at the
# picture's middle; nothing when there is none. The HUD's panels at the top
# and the vehicle at the bottom middle are left out.
blob() {
  python3 - "$WORK/$1.png" "$2" <<'PY'
import subprocess, sys
path, kind = sys.argv[1], sys.argv[2]
S = 4  # looked at in steps of 4 x 4 pixels
ppm = subprocess.run(["convert", path, "-scale", "25%", "ppm:-"], capture_output=True, check=True).stdout
parts = ppm.split(maxsplit=4)
w, data = int(parts[1]), parts[4]
def match(r, g, b):
    if kind == "orange":
        return r > 120 and 0.4 * r < g < 0.78 * r and b < 0.3 * r
    return b > 120 and b - r > 70 and g < b - 50
cells = set()
for y in range(170 // S, 600 // S):
    for x in range(w):
        if y > 500 // S and 480 // S < x < 800 // S:
            continue
        i = 3 * (y * w + x)
        if match(data[i], data[i + 1], data[i + 2]):
            cells.add((x, y))
def score(blob):
    # The biggest, and of two alike the one nearer the aim dot: the aim
    # stays on the target it is on.
    if not blob:
        return -1e9
    cx = sum(x for x, _ in blob) / len(blob) * S - 640
    cy = sum(y for _, y in blob) / len(blob) * S - 360
    return len(blob) - (cx * cx + cy * cy) ** 0.5 / 20
best, seen = [], set()
for c in cells:
    if c in seen:
        continue
    blob, todo = [], [c]
    seen.add(c)
    while todo:
        x, y = todo.pop()
        blob.append((x, y))
        for n in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            if n in cells and n not in seen:
                seen.add(n)
                todo.append(n)
    if score(blob) > score(best):
        best = blob
if len(best) >= 3:
    cx = sum(x for x, _ in best) / len(best) * S
    cy = sum(y for _, y in best) / len(best) * S
    print("%d %d %d" % (cx - 640, cy - 360, len(best)))
PY
}

# How far the mouse has turned the camera since the last aim_back.
YAW=0
PITCH=0
turn() {
  xdotool mousemove_relative -- "$1" "$2"
  YAW=$((YAW + $1))
  PITCH=$((PITCH + $2))
  sleep 0.3
}
# The camera back along the level's +x, so that W drives that way again.
aim_back() {
  xdotool mousemove_relative -- $((-YAW)) $((-PITCH))
  YAW=0
  PITCH=0
  sleep 0.5
}

# The arena's counter ("1/4"...) under the key icons, written in chalkboard
# green on the white sky: how many of its pixels are dark. Each count is
# drawn with another amount of ink; the recoil's shake moves the text by a
# pixel or two but keeps it inside the region.
counter() {
  shot count
  convert "$WORK/count.png" -crop "90x44+1015+90" +repage -fx "(r < 0.35 && g < 0.45 && b < 0.4) ? 1 : 0" \
    -format "%[fx:round(mean * 3960)]" info: 2>/dev/null || echo 0
}

# A count the counter can show: none yet (0), or "n/4" (between 150 and 450
# dark pixels); anything else is the floor or a wall in the region.
plausible() { [ "$1" -eq 0 ] || { [ "$1" -ge 150 ] && [ "$1" -le 450 ]; }; }

# The counter's reading, once two looks agree on a plausible count.
steady_counter() {
  local a b i
  for i in 1 2 3 4 5; do
    a=$(counter)
    sleep 0.2
    b=$(counter)
    plausible "$a" && [ $((a - b)) -le 8 ] && [ $((b - a)) -le 8 ] && { echo "$a"; return 0; }
  done
  echo "$a"
}

# True when the counter shows another count than $1, in two looks.
counter_moved() {
  local now
  now=$(counter)
  plausible "$now" && { [ $((now - $1)) -gt 8 ] || [ $(($1 - now)) -gt 8 ]; } || return 1
  now=$(steady_counter)
  echo "counter $1 -> $now" >&2
  plausible "$now" && { [ $((now - $1)) -gt 8 ] || [ $(($1 - now)) -gt 8 ]; }
}

# The counter reads "4/4": its first digit is drawn like its last one (both
# looked at in the same shot, so the shake moves them alike).
all_down() {
  shot count
  convert "$WORK/count.png" -crop "90x44+1015+90" +repage -fx "(r < 0.35 && g < 0.45 && b < 0.4) ? 1 : 0" \
    -colorspace gray -depth 8 pgm:- 2>/dev/null | python3 -c '
import sys
data = sys.stdin.buffer.read()
parts = data.split(maxsplit=4)
w, h, px = int(parts[1]), int(parts[2]), parts[4]
cols = [sum(1 for y in range(h) if px[y * w + x] > 127) for x in range(w)]
inked = [x for x in range(w) if cols[x]]
if not inked or inked[0] + 50 > w:
    sys.exit(1)
x0 = inked[0]
first, last = cols[x0:x0 + 16], cols[x0 + 34:x0 + 50]
sys.exit(0 if sum(first) > 40 and sum(abs(a - b) for a, b in zip(first, last)) <= 12 else 1)
'
}

# Aims at the biggest blob of colour $1 and fires while the aim dot is on
# it, until the counter shows it fallen (or until `$3` holds), for at most
# $2 seconds.
fight() {
  local deadline=$((SECONDS + $2)) before at dx dy done="${3:-}"
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  before=$(steady_counter)
  while [ $SECONDS -lt "$deadline" ]; do
    if [ -n "$done" ]; then eval "$done" && return 0; else counter_moved "$before" && return 0; fi
    shot aim
    at=$(blob aim "$1")
    if [ -z "$at" ]; then
      sleep 0.3
      continue
    fi
    read -r dx dy _ <<<"$at"
    if [ "${dx#-}" -le 14 ] && [ "${dy#-}" -le 14 ]; then
      xdotool click 1
      sleep 0.15
      xdotool click 1
    else
      # Never down at the floor, which would hide the counter.
      [ $((PITCH + dy)) -gt 100 ] && dy=$((100 - PITCH))
      turn $((dx * 5 / 4)) "$dy"
    fi
  done
  echo "the $1 target still stands after $2 s (health $(health))"
  return 1
}

# Along the board on the side of the checkpoint, under the hammers to the
# first key, which lies on the checkpoint. A vehicle that passes beside the
# key (the step aside is short at a low frame rate) must not go on to the
# arena's checkpoint, where every try again would start past the key: W is
# held for at most 5 s, too short to reach it. Stopped short, the try is
# made again from the start; stopped on the falling tiles, the vehicle
# falls and starts again at the pit's checkpoint, on the key.
pit_key() {
  drive d 0.4
  hold_until w '[ "$(keys_lit)" -ge 1 ]' 5 || return 1
  restart_at_checkpoint
  [ "$(keys_lit)" -ge 1 ]
}

# Over the falling tiles, without stopping, past the arena's checkpoint
# (the shield stops a vehicle that goes on too far).
tiles() {
  drive a 0.4
  drive w 4.0
  restart_at_checkpoint
  within 5 at_arena_mouth
}

# Seen from the arena's checkpoint: the shield's cyan straight ahead, more
# than of it is seen from the pit's checkpoint.
at_arena_mouth() {
  shot mouth
  at_least "$(region_fraction mouth "400x200+440+280" "b > 0.6 && g > 0.55 && r < 0.5")" 0.014
}

# The shield's cyan in the middle of the picture, before the vehicle.
shield_stands() {
  shot shield
  at_least "$(region_fraction shield "120x40+580+420" "b > 0.6 && g > 0.55 && r < 0.5")" 0.3
}

arena() {
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  # Up to the shield, which stops the vehicle, back a little, a mine that
  # is set off by the second press; once more, further back, while the
  # shield still stands.
  drive w 2.5
  local try
  for try in 1 2 3; do
    drive s 0.35
    xdotool mousedown 3; sleep 0.5; xdotool mouseup 3; sleep 1.0
    xdotool mousedown 3; sleep 0.3; xdotool mouseup 3; sleep 1.5
    screenshot blackboard_run_shield
    shield_stands || break
  done
  shield_stands && return 1
  fight orange 25 || return 1
  aim_back
  # Onto the lane beside the fallen turret, on to the first flying turret.
  drive d 0.5
  drive w 0.8
  fight blue 40 || return 1
  aim_back
  drive w 0.5
  fight blue 40 || return 1
  aim_back
  # Up to the last turret.
  drive w 0.5
  fight orange 30 all_down || return 1
  aim_back
  screenshot blackboard_run_arena
  # Out by the key at the wall, through the sunk gate, to the checkpoint past it.
  drive d 0.6
  hold_until w '[ "$(keys_lit)" -ge 2 ]' 8 || return 1
  # Back to the middle line, where the checkpoint past the gate lies.
  drive a 1.0
  drive w 2.0
  restart_at_checkpoint
  [ "$(keys_lit)" -ge 2 ] && ! within 3 at_arena_mouth
}

# The last key lies off the middle line toward -z, before the final door.
last_key() {
  drive a 0.6
  hold_until w '[ "$(keys_lit)" -ge 3 ]' 6 || return 1
  screenshot blackboard_run_key2
  restart_at_checkpoint
  [ "$(keys_lit)" -ge 3 ]
}

start_run Blackboard ${BLACKBOARD_FROM:-}
case "${BLACKBOARD_FROM:-}" in
  "") leg 4 pit_key; leg 3 tiles; leg 3 arena ;;
  CheckpointPit) leg 3 tiles; leg 3 arena ;;
  CheckpointArena) leg 3 arena ;;
  CheckpointEnd) ;;
esac
leg 3 last_key
finish_run Blackboard blackboard_run 4
echo "PASS (Blackboard: three keys taken, left by the exit)"
