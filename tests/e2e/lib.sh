#!/usr/bin/env bash
# Shared steps of the end-to-end tests: each test runs the real program under
# an X server of its own, in a temporary copy of assets/, so the checkout is
# never written to.
set -u

ROVLET_BIN="${ROVLET_BIN:?ROVLET_BIN must name the rovlet executable}"
SOURCE_ASSETS="${SOURCE_ASSETS:?SOURCE_ASSETS must name the assets folder}"
SKIP=77

if [ -z "${DISPLAY:-}" ]; then
  echo "SKIP: no DISPLAY (run the suite through scripts/run-tests.sh for an X server)"
  exit $SKIP
fi

WORK=$(mktemp -d /tmp/rovlet-e2e-XXXXXX)
cp -r "$SOURCE_ASSETS" "$WORK/assets"
# A lock of this test's own, so tests running side by side don't see each other.
export XDG_RUNTIME_DIR="$WORK"
export ALSOFT_DRIVERS=null
GAME_PID=""
XVFB_PID=""
# The tests' Python steps read level trees with fixtures/level_tree.py.
export PYTHONPATH="$(cd "$(dirname "${BASH_SOURCE[0]}")/fixtures" && pwd)${PYTHONPATH:+:$PYTHONPATH}"

cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill -KILL "$GAME_PID" 2>/dev/null; fi
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# Each test types into an X server of its own (the server picks a free
# display itself), so tests that press keys can run side by side.
start_own_display() {
  Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp >"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  local tries=0
  while ! grep -q '[0-9]' "$WORK/display" 2>/dev/null; do
    [ $tries -ge 100 ] && { echo "FAIL: no X server of its own after 10 s"; exit 1; }
    kill -0 "$XVFB_PID" 2>/dev/null || { echo "FAIL: the test's X server did not start"; exit 1; }
    sleep 0.1
    tries=$((tries + 1))
  done
  export DISPLAY=":$(tr -dc '0-9' <"$WORK/display")"
}
start_own_display
# Several games draw at once: each keeps to a few software-renderer threads.
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"

fail() {
  echo "FAIL: $*"
  if [ -f "$WORK/game.log" ]; then echo "--- game output ---"; tail -n 40 "$WORK/game.log"; fi
  exit 1
}

# Tries the command "$@" every $2 seconds, at most $1 times more, until it
# holds; fails saying $3 when it never does, and "the game ended $4" when
# the game ends first (with $4 empty the game need not be running).
poll() {
  local tries="$1" every="$2" late="$3" ended="$4" n=0
  shift 4
  until "$@"; do
    [ $n -ge "$tries" ] && fail "$late"
    [ -z "$ended" ] || kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended $ended"
    sleep "$every"
    n=$((n + 1))
  done
}

# Runs "$@" with the game's window focused first: the window is drawn only
# with the focus, and a test's other windows or a slow start may take it.
refocused() {
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  "$@"
}

# Starts the game in $WORK; its output goes to $WORK/game.log.
start_game() {
  (cd "$WORK" && exec "$ROVLET_BIN" >"$WORK/game.log" 2>&1) &
  GAME_PID=$!
}

# Waits until the window titled "Rovlet!" of the running game exists.
wait_for_window() {
  WINDOW=""
  poll 200 0.1 "no window \"Rovlet!\" after 20 s" "before its window appeared" window_found
}
window_found() {
  WINDOW=$(xdotool search --pid "$GAME_PID" --name "Rovlet!" 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ]
}

# Waits until the window shows a drawn scene (at least 50 colours; the
# window is one flat colour before the first slow frames); the picture is
# kept in $1 (default $WORK/first-picture.png).
wait_for_picture() {
  local shot="${1:-$WORK/first-picture.png}" tries=0 colours=0
  while [ $tries -lt 200 ]; do
    if import -window "$WINDOW" "$shot" 2>/dev/null; then
      colours=$(convert "$shot" -format "%k" info: 2>/dev/null || echo 0)
      [ "$colours" -ge 50 ] && return 0
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before the scene was drawn"
    sleep 0.1
    tries=$((tries + 1))
  done
  fail "the scene was not drawn within 20 s (the window shows $colours colours)"
}

# Screenshots the game's window into $WORK/$1.png.
shot() { import -window "$WINDOW" "$WORK/$1.png" 2>/dev/null || fail "could not take the screenshot $1"; }

# Distinct colours of the shot $1.
colours() { convert "$WORK/$1.png" -format "%k" info: 2>/dev/null || echo 0; }

# Pixels that differ between the shots $1 and $2, in the region $3 (a
# geometry; the whole picture when empty), colours closer than $4 (default
# 5%) counting as the same.
changed_pixels() {
  local a="$WORK/$1.png" b="$WORK/$2.png" count
  [ -n "${3:-}" ] && { a="$a[$3]"; b="$b[$3]"; }
  count=$(compare -metric AE -fuzz "${4:-5%}" "$a" "$b" null: 2>&1 | cut -d' ' -f1)
  count=${count%.*}
  [[ "$count" =~ ^[0-9]+$ ]] || fail "could not compare the screenshots: $count"
  echo "$count"
}

# The level $1 and its asset list stand in for the start level "Menu".
use_level_as_menu() {
  cp "$WORK/assets/Levels/$1.json" "$WORK/assets/Levels/Menu.json"
  cp "$WORK/assets/Levels/Assets/$1Assets.json" "$WORK/assets/Levels/Assets/MenuAssets.json"
}

# Waits until game.log holds at least $2 lines matching $1 (default 1).
wait_for_log() {
  local pattern="$1" count="${2:-1}"
  poll 300 0.1 "no $count line(s) \"$pattern\" in the game output after 30 s" "while waiting for \"$pattern\"" \
    log_has "$pattern" "$count"
}
# True when game.log holds at least $2 lines matching $1.
log_has() { [ "$(grep -c -- "$1" "$WORK/game.log" 2>/dev/null)" -ge "$2" ]; }

# Sends SIGTERM and waits for the orderly shutdown; sets GAME_STATUS.
game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
stop_game() {
  kill -TERM "$GAME_PID"
  poll 300 0.1 "the game did not end within 30 s of SIGTERM" "" game_ended
  wait "$GAME_PID"
  GAME_STATUS=$?
  GAME_PID=""
}

# Presses a chord like "ctrl+shift+F5" the way a player does: modifiers
# first, held over a few frames, then the key.
press_chord() {
  local window="$1"; shift
  local mods=("${@:1:$#-1}")
  local key="${!#}"
  xdotool windowfocus "$window" 2>/dev/null || true
  for m in "${mods[@]}"; do xdotool keydown --window "$window" "$m"; done
  sleep 0.3
  xdotool keydown --window "$window" "$key"
  sleep 0.3
  xdotool keyup --window "$window" "$key"
  for m in "${mods[@]}"; do xdotool keyup --window "$window" "$m"; done
  sleep 0.3
}

# The mix goes to a WAV file (named $1, when given) through OpenAL Soft's
# wave writer instead of the null device of the other tests.
use_wave_writer() {
  unset ALSOFT_DRIVERS
  export ALSOFT_CONF="$WORK/alsoft.conf"
  [ -z "${1:-}" ] || printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$1" >"$ALSOFT_CONF"
}

# Stops the game that recorded the mix into $1: it must exit 0, its audio
# layer report no error, and the recording hold something ($2, when given,
# names the case in the messages).
stop_recording() {
  local case="${2:+ ($2)}"
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS$case"
  grep -q "BaseAudioEngine" "$WORK/game.log" && fail "the audio layer reported an error$case"
  [ -s "$1" ] || fail "OpenAL Soft wrote no recording of the mix$case"
}

# Sets the member $1 of the test copy's settings (Levels.json) from false to
# true.
setting_on() {
  sed -i -e "s/\"$1\" : false/\"$1\" : true/" "$WORK/assets/Levels/Levels.json"
  grep -q "\"$1\" : true" "$WORK/assets/Levels/Levels.json" || fail "could not set $1 in the test copy"
}

# Plays the level for a few seconds, with the "Audio Settings" member $2
# (if given) set to true, and records the mix into $WORK/$1.wav; sets RMS
# and PEAK.
record_mix() {
  local label="$1" mute="${2:-}" wav="$WORK/$1.wav" stats
  cp "$SOURCE_ASSETS/Levels/Levels.json" "$WORK/assets/Levels/Levels.json"
  [ -z "$mute" ] || setting_on "$mute"
  use_wave_writer "$wav"
  start_game
  wait_for_window
  sleep 3
  stop_recording "$wav" "$label"
  stats=$(sox "$wav" -n stat 2>&1) || fail "sox could not read the recording ($label): $stats"
  RMS=$(awk '/^RMS +amplitude/ {print $3}' <<<"$stats")
  PEAK=$(awk '/^Maximum amplitude/ {print $3}' <<<"$stats")
  [ -n "$RMS" ] && [ -n "$PEAK" ] || fail "no amplitudes in the sox output ($label): $stats"
}

# True when $1 >= $2 (decimal numbers).
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }


# Makes the game start in level $1 under its own name: the test copy's level
# list loses "Menu" and every level that sorts before $1, so that $1 is the
# first one (the game says so on a "Warning: the level list has no level"
# line). $2 "edit" starts in the editor.
start_in_level() {
  python3 - "$WORK/assets/Levels/Levels.json" "$1" "${2:-play}" <<'PY' || fail "could not set the start level $1"
import json, sys
path, name, mode = sys.argv[1:]
data = json.load(open(path))
levels = data["Levels"]
if name not in levels:
    sys.exit("no level " + name)
if name != "Menu":
    data["Levels"] = {k: v for k, v in levels.items() if k == name or (k > name and k != "Menu")}
data["mGlobalSettings"]["StartEditor"] = mode == "edit"
json.dump(data, open(path, "w"), indent="\t")
PY
}

# Points the level list's "Menu" entry at the files of level $1, so the game
# starts in that level's content under the start level's name.
point_menu_at() {
  python3 - "$WORK/assets/Levels/Levels.json" "$1" <<'PY' || fail "could not point Menu at $1"
import json, sys
path, name = sys.argv[1], sys.argv[2]
with open(path) as f:
    data = json.load(f)
entry = data["Levels"][name]
data["Levels"]["Menu"]["mFilenameLevel"] = entry["mFilenameLevel"]
data["Levels"]["Menu"]["mFilenameAssets"] = entry["mFilenameAssets"]
with open(path, "w") as f:
    json.dump(data, f, indent=1)
PY
}

# The test copy's settings start the game in the editor (Edit mode).
start_in_editor() {
  cp "$SOURCE_ASSETS/Levels/Levels.json" "$WORK/assets/Levels/Levels.json"
  setting_on StartEditor
}

# The editor's windows at known places (Dear ImGui reads imgui.ini from the
# working folder), so that a test can click into them.
place_editor_windows() {
  cat >"$WORK/imgui.ini" <<'INI'
[Window][Objects]
Pos=60,60
Size=200,320
Collapsed=0

[Window][Selected Object]
Pos=700,40
Size=560,640
Collapsed=0

[Window][FPS Graph]
Pos=60,600
Size=224,100
Collapsed=0
INI
}

# A left click at ($1, $2) inside the window whose corner is ($X, $Y)
# (from xdotool getwindowgeometry --shell), held over a few frames.
click_at() {
  xdotool mousemove $((X + $1)) $((Y + $2))
  sleep 0.5
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
  sleep 1
}

# Waits (up to 60 s, refocusing the window) until the level manager has set
# the level up and the window shows it; the picture is the shot "first".
wait_for_level_drawn() {
  poll 120 0.5 "the level was not drawn within 60 s" "before the level was drawn" refocused level_drawn
}
level_drawn() { grep -q "Recompute" "$WORK/game.log" && shot first && [ "$(colours first)" -ge 50 ]; }

# Holds a key for $2 seconds (default 0.3), as a player does.
hold_key() {
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  xdotool keydown --window "$WINDOW" "$1"
  sleep "${2:-0.3}"
  xdotool keyup --window "$WINDOW" "$1"
  sleep 0.3
}

# Starts the game and waits for its first drawn picture (kept in $1, as
# with wait_for_picture).
start_game_drawn() {
  start_game
  wait_for_window
  wait_for_picture "${1:-}"
}

# Gives the window the focus with the pointer in its middle (of 1280 by
# 720), where it keeps the vehicle's turret, and so its camera and the way
# w drives, straight ahead.
pointer_in_middle() {
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  xdotool mousemove --window "$WINDOW" 640 360
}

# Drives forward (w held for $1 seconds) from a standstill between the shots
# parked and driven; sets DRIVEN, the pixels of the lower half (the ground,
# where driving shows; the sky stays) that changed, of GROUND_PIXELS.
drive_from_standstill() {
  local width height
  shot parked
  hold_key w "$1"
  shot driven
  width=$(identify -format "%w" "$WORK/parked.png")
  height=$(identify -format "%h" "$WORK/parked.png")
  GROUND_PIXELS=$((width * height / 2))
  DRIVEN=$(changed_pixels parked driven "${width}x$((height / 2))+0+$((height / 2))")
}

# A save in Pause: Ctrl+Shift+F6 pauses, Ctrl+S asks first, and Return
# confirms; confirm_save waits until the start level "Menu" is written.
ask_to_save_in_pause() {
  press_chord "$WINDOW" ctrl shift F6
  press_chord "$WINDOW" ctrl s
  sleep 1
}
confirm_save() {
  hold_key Return
  wait_for_log "Saving Objects in level: Menu"
}
save_in_pause() {
  ask_to_save_in_pause
  confirm_save
}

# Starts the game in level $1 (see start_in_level) and plays a few seconds
# past its intro.
enter_past_intro() {
  start_in_level "$1"
  start_game
  wait_for_window
  wait_for_level_drawn
  hold_key space 0.5
  sleep 3
}

# Plays level $1 past its intro with the shipped settings, keeps the picture
# as the screenshot $2 and ends the game, which must exit 0.
look_at_level() {
  cp "$SOURCE_ASSETS/Levels/Levels.json" "$WORK/assets/Levels/Levels.json"
  enter_past_intro "$1"
  screenshot "$2"
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "$1: exit code $GAME_STATUS"
}

# A screenshot of the game window into $WORK/$1.png, kept as an artifact.
screenshot() {
  local artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}/levels"
  mkdir -p "$artifacts"
  import -window "$WINDOW" "$WORK/$1.png" 2>/dev/null || fail "could not take the screenshot $1"
  cp "$WORK/$1.png" "$artifacts/$1.png"
}

# Mean brightness (0..1) of a screenshot.
brightness() { convert "$WORK/$1.png" -colorspace Gray -format "%[fx:mean]" info:; }

# Pixels of colour $3 in region $2 of shot $1, colours closer than $4
# (default 10%) counting as it.
count_colour() {
  convert "$WORK/$1.png" -crop "$2" +repage -fuzz "${4:-10%}" -fill black +opaque "$3" -fill white -opaque "$3" \
    -format "%[fx:round(mean*w*h)]" info:
}

# Polls (up to 20 s) until the test named $2 passes on a fresh screenshot
# $1; the caller says what failed, from what the last try found.
until_shot() {
  local tries=0
  until screenshot "$1" && "$2"; do
    [ $tries -ge 40 ] && return 1
    sleep 0.5
    tries=$((tries + 1))
  done
}

# Moves (and optionally rescales) objects of a level file in the test copy:
# move_objects FILE NAME=x,y,z[:sx,sy,sz] ...
move_objects() {
  python3 - "$@" <<'PY' || fail "could not move objects in $1"
import json, sys
from level_tree import below
path, moves = sys.argv[1], sys.argv[2:]
data = json.load(open(path))
objects = {o["mName"]: o for o in below(data["GameObjects"])}
for move in moves:
    name, where = move.split("=")
    if name not in objects:
        sys.exit("no object " + name)
    parts = where.split(":")
    t = objects[name]["mTransform"]
    t["mPosition"] = dict(zip("xyz", map(float, parts[0].split(","))))
    if len(parts) > 1:
        t["mScale"] = dict(zip("xyz", map(float, parts[1].split(","))))
json.dump(data, open(path, "w"), indent="\t")
PY
}

# The id of the object named $2 in level file $1.
object_id() {
  python3 - "$1" "$2" <<'PY'
import json, sys
from level_tree import below
print(next(o["mId"] for o in below(json.load(open(sys.argv[1]))["GameObjects"]) if o["mName"] == sys.argv[2]))
PY
}

# The shooting range's game runs once its countdown's text changed twice in
# a row between drawn shots a second apart (the window is drawn only with
# the focus, and a fresh window may show what an earlier one left).
drawn() { [ "$(convert "$WORK/$1.png" -format "%k" info: 2>/dev/null || echo 0)" -ge 50 ]; }
wait_for_countdown() {
  local tries=0 runs=0
  import -window "$WINDOW" "$WORK/tick0.png" 2>/dev/null
  while [ $tries -lt 45 ]; do
    xdotool windowfocus "$WINDOW" 2>/dev/null || true
    sleep 1.1
    import -window "$WINDOW" "$WORK/tick1.png" 2>/dev/null || continue
    if drawn tick0 && drawn tick1 && [ "$(changed_pixels tick0 tick1 300x60+490+10 10%)" -gt 20 ]; then
      runs=$((runs + 1))
      [ $runs -ge 2 ] && return 0
    else
      runs=0
    fi
    mv "$WORK/tick1.png" "$WORK/tick0.png"
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before the countdown ran"
    tries=$((tries + 1))
  done
  fail "the countdown did not run within 50 s"
}
