#!/usr/bin/env bash
# The ending with the level's own times: the vehicle drives from the platform
# onto the train, the train carries it off (the vehicle keeps touching the
# wagon on the way), the camera waits 8 s and flies, the credits roll for
# 28 s, "THE END" shows for 6 s and the game loads "Menu". In the test copy
# "Menu" is pointed at the ending level itself and a probe object says each
# time it wakes, so the return to "Menu" shows as a second wake.
source "$(dirname "$0")/lib.sh"

python3 - "$WORK/assets/Levels" <<'PY' || fail "could not prepare the test copy"
import json, os, sys
folder = sys.argv[1]
settings_path = os.path.join(folder, "Levels.json")
with open(settings_path) as f:
    settings = json.load(f)
entry = settings["Levels"]["train"]
settings["Levels"]["Menu"]["mFilenameLevel"] = entry["mFilenameLevel"]
settings["Levels"]["Menu"]["mFilenameAssets"] = entry["mFilenameAssets"]
with open(settings_path, "w") as f:
    json.dump(settings, f, indent=1)
level_path = os.path.join(folder, "train.json")
with open(level_path) as f:
    level = json.load(f)
root = level["GameObjects"]
endings = [obj["mComponentMap"]["EndingCamera"] for obj in root["mChildList"]
           if obj and "EndingCamera" in (obj.get("mComponentMap") or {})]
if len(endings) != 1:
    sys.exit("the ending level has %d EndingCameras" % len(endings))
# The whole ending from the contact with the shipped times: the train's 1 s,
# the wait, the flight (its path's last time), the credits and 6 s of "the end".
camera = next(obj for obj in root["mChildList"] if obj and "EndingCamera" in (obj.get("mComponentMap") or {}))
flight = max(point["mTime"] for point in camera["mComponentMap"]["Path3D"]["PathsPoint"])
total = 1.0 + endings[0]["mMaxTimer"] + flight + endings[0]["mMaxTimerCredits"] + 6.0
with open(os.path.join(folder, "..", "..", "ending-seconds"), "w") as f:
    f.write("%d\n" % int(total))
root["mChildList"].append({"mArchetype": "", "mComponentMap": {"Testing": None}, "mId": 8999,
                           "mName": "ArrivalProbe", "mTag": None,
                           "mTransform": {"mPosition": {"x": 0, "y": 0, "z": 0}, "mQuat": {"x": 0, "y": 0, "z": 0, "w": 1},
                                          "mScale": {"x": 1, "y": 1, "z": 1}}})
with open(level_path, "w") as f:
    json.dump(level, f, indent=1)
PY

# The colour at (x, y) of a new screenshot, as "r g b" (0..255).
pixel_at() {
  local shot="$WORK/probe.png"
  import -window "$WINDOW" "$shot" 2>/dev/null || return 1
  convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:
}

# True when the centre of the picture is the credits' dark curtain.
credits_shown() {
  local r g b
  read -r r g b <<<"$(pixel_at 640 360)" || return 1
  [ -n "$b" ] && [ "$r" -lt 40 ] && [ "$g" -lt 40 ] && [ "$b" -lt 50 ]
}

# True when the dark red "THE END" panel fills the middle of the picture.
the_end_shown() {
  local r g b
  read -r r g b <<<"$(pixel_at 640 300)" || return 1
  [ -n "$b" ] && [ "$r" -gt 60 ] && [ "$r" -gt $((3 * g)) ] && [ "$r" -gt $((2 * b)) ]
}

start_game
wait_for_window
wait_for_log "im on awaking" 1
grep -q "builder not found" "$WORK/game.log" && fail "a component of the ending is not registered"
sleep 2
xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool mousemove --window "$WINDOW" 640 360
xdotool keydown --window "$WINDOW" w
sleep 2.5
xdotool keyup --window "$WINDOW" w
onboard=$(date +%s)
# About 51 s with the shipped times; the frame time is real time down to
# ten frames a second (a slower frame steps the game by a tenth of a second
# only), so a loaded machine slows it little: allow three times that.
expected=$(cat "$WORK/ending-seconds")
seen_credits=0
seen_end=0
while [ "$(grep -c "im on awaking" "$WORK/game.log")" -lt 2 ]; do
  [ $(($(date +%s) - onboard)) -ge $((3 * expected)) ] &&
    fail "the ending did not return to the menu within $((3 * expected)) s (credits seen: $seen_credits, the end seen: $seen_end)"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the ending"
  if [ "$seen_credits" -eq 0 ] && credits_shown; then seen_credits=1; screenshot ending-credits; fi
  if [ "$seen_credits" -eq 1 ] && [ "$seen_end" -eq 0 ] && the_end_shown; then seen_end=1; screenshot ending-the-end; fi
  sleep 0.5
done
took=$(($(date +%s) - onboard))
[ "$seen_credits" -eq 1 ] || fail "the menu loaded but the credits never covered the picture"
[ "$seen_end" -eq 1 ] || fail "the menu loaded but \"THE END\" was never shown"
# The contact came during the drive, a few seconds before the clock here
# started; a much earlier menu means the level's own times were not played.
[ "$took" -ge $((expected - 6)) ] || fail "the menu loaded after $took s, before the ending's own times ran out"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (the train left, the credits rolled, THE END showed and the menu loaded $took s after boarding)"
