#!/usr/bin/env bash
# A level entry the game cannot read (a wrong type in it) is skipped at
# start-up with a message and written back unchanged when the game ends;
# unknown members of a readable entry survive the run too.
source "$(dirname "$0")/lib.sh"

settings="$WORK/assets/Levels/Levels.json"
python3 - "$settings" <<'PY' || fail "could not prepare Levels.json"
import json, sys
path = sys.argv[1]
root = json.load(open(path))
root["Levels"]["Broken"] = {"mFilenameLevel": "assets/Levels/Broken.json", "mFilenameAssets": "",
                            "mDescription": "a level to mend", "mPassedLevel": "yes", "mNotes": [1, 2]}
root["Levels"]["Menu"]["mFutureKey"] = {"kept": True}
json.dump(root, open(path, "w"), indent=2)
PY
cp "$settings" "$WORK/before.json"

start_game
wait_for_window
wait_for_log 'level "Broken" is malformed'
sleep 1
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
python3 - "$WORK/before.json" "$settings" <<'PY' || fail "the level list lost something"
import json, sys
before = json.load(open(sys.argv[1]))["Levels"]
after = json.load(open(sys.argv[2]))["Levels"]
if after.get("Broken") != before["Broken"]:
    sys.exit("the unreadable entry was not written back as it was: %r" % after.get("Broken"))
if after["Menu"].get("mFutureKey") != {"kept": True}:
    sys.exit("an unknown member of the Menu entry was dropped")
missing = sorted(set(before) - set(after))
if missing:
    sys.exit("entries deleted: %s" % missing)
PY
echo "PASS"
