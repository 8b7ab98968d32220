#!/usr/bin/env bash
# The ending: the vehicle drives from the platform onto the train, the
# train carries it off, the camera flies, the credits roll over the picture
# and the game then loads "Menu". In the test copy the ending's waits are
# shortened (1 s before the flight, 3 s of credits), "Menu" is pointed at
# the ending level itself and a probe object says each time it wakes, so
# the return to "Menu" shows as a second wake.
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
found = False
for obj in root["mChildList"]:
    if not obj:
        continue
    ending = (obj.get("mComponentMap") or {}).get("EndingCamera")
    if ending is not None:
        ending["mMaxTimer"] = 1.0
        ending["mMaxTimerCredits"] = 3.0
        found = True
if not found:
    sys.exit("the ending level has no EndingCamera")
root["mChildList"].append({"mArchetype": "", "mComponentMap": {"Testing": None}, "mId": 8999,
                           "mName": "ArrivalProbe", "mTag": None,
                           "mTransform": {"mPosition": {"x": 0, "y": 0, "z": 0}, "mQuat": {"x": 0, "y": 0, "z": 0, "w": 1},
                                          "mScale": {"x": 1, "y": 1, "z": 1}}})
with open(level_path, "w") as f:
    json.dump(level, f, indent=1)
PY

# True when the centre pixel of a new screenshot is the credits' dark curtain.
credits_shown() {
  local shot="$WORK/centre.png" rgb r g b
  import -window "$WINDOW" "$shot" 2>/dev/null || return 1
  rgb=$(convert "$shot" -format "%[fx:int(255*p{640,360}.r)] %[fx:int(255*p{640,360}.g)] %[fx:int(255*p{640,360}.b)]" info:)
  read -r r g b <<<"$rgb"
  [ "$r" -lt 40 ] && [ "$g" -lt 40 ] && [ "$b" -lt 50 ]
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
# Train (1 s), wait (1 s), flight (8 s), credits (3 s), "the end" (6 s).
seen_credits=0
tries=0
while [ "$(grep -c "im on awaking" "$WORK/game.log")" -lt 2 ]; do
  [ $tries -ge 240 ] && fail "the ending did not return to the menu within 60 s (credits seen: $seen_credits)"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the ending"
  if [ "$seen_credits" -eq 0 ] && credits_shown; then seen_credits=1; fi
  sleep 0.25
  tries=$((tries + 1))
done
[ "$seen_credits" -eq 1 ] || fail "the menu loaded but the credits never covered the picture"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (the train left, the credits rolled and the menu loaded)"
