#!/usr/bin/env bash
# A level file and Levels.json nested 10,000 deep: each is reported on one
# line, the game keeps running, exits 0 on SIGTERM, and the file is kept
# byte for byte for the user to mend.
source "$(dirname "$0")/lib.sh"

nested() { python3 -c "import sys; n = int(sys.argv[1]); sys.stdout.write('[' * n + ']' * n)" "$1"; }

# The file $1 of the test copy's Levels folder nested 10,000 deep (a deeply
# nested $2, as the messages say): the game says $3, runs on, and leaves the
# file as it was.
refused_and_kept() {
  local file="$WORK/assets/Levels/$1" what="deeply nested $2"
  nested 10000 >"$file"
  cp "$file" "$WORK/before"
  start_game
  wait_for_window
  wait_for_log "$3"
  sleep 1
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on a $what"
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS with a $what"
  cmp -s "$file" "$WORK/before" || fail "the $what was overwritten"
}

refused_and_kept Menu.json level "error can't read file assets.Levels.Menu.json"
cp "$SOURCE_ASSETS/Levels/Menu.json" "$WORK/assets/Levels/Menu.json"
refused_and_kept Levels.json Levels.json "Levels.json is not valid JSON"
echo "PASS"
