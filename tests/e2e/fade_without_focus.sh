#!/usr/bin/env bash
# A fade follows the sample clock, not the frames: the level music fades in
# over 4 s, and a little after the level starts the focus goes to
# another window (the game then draws no frames). The recorded mix still
# rises along the fade: after it the music is several times louder than
# near its start, with no jump between two quarter seconds.
source "$(dirname "$0")/lib.sh"

fixtures="$(dirname "$0")/fixtures"
cp "$fixtures/SoundLevel.json" "$WORK/assets/Levels/Menu.json"
cp "$fixtures/SoundLevelAssets.json" "$WORK/assets/Levels/Assets/MenuAssets.json"
sed -i -e 's/"mLevelMusic.FadeInOut\[0\]" : 0.0/"mLevelMusic.FadeInOut[0]" : 4.0/' "$WORK/assets/Levels/Menu.json"
grep -q '"mLevelMusic.FadeInOut\[0\]" : 4.0' "$WORK/assets/Levels/Menu.json" || fail "could not set the fade-in in the test copy"
wav="$WORK/fade.wav"
use_wave_writer "$wav"

start_game
wait_for_window
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
sleep 1.2
# Another window takes the focus.
display -title rovlet-other -size 200x200 xc:gray &
other_pid=$!
other=""
for _ in $(seq 1 50); do
  other=$(xdotool search --name rovlet-other 2>/dev/null | head -n 1)
  [ -n "$other" ] && break
  sleep 0.1
done
[ -n "$other" ] || { kill "$other_pid"; fail "the other window did not appear"; }
xdotool windowfocus --sync "$other" 2>/dev/null || xdotool windowfocus "$other"
sleep 7
stop_game
kill "$other_pid" 2>/dev/null; wait "$other_pid" 2>/dev/null
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
[ -s "$wav" ] || fail "OpenAL Soft wrote no recording of the mix"

# RMS of each quarter second of the recording.
duration=$(soxi -D "$wav")
levels=()
t=0
while awk -v t="$t" -v d="$duration" 'BEGIN { exit !(t + 0.25 <= d) }'; do
  levels+=("$(sox "$wav" -n trim "$t" 0.25 stat 2>&1 | awk '/^RMS +amplitude/ {print $3}')")
  t=$(awk -v t="$t" 'BEGIN { print t + 0.25 }')
done
[ "${#levels[@]}" -ge 16 ] || fail "the recording is too short: ${duration}s"
printf '%s\n' "${levels[@]}" >"$WORK/levels.txt"
python3 - "$WORK/levels.txt" <<'PY' || fail "the fade did not keep its curve without focus: $(tr '\n' ' ' <"$WORK/levels.txt")"
import sys
levels = [float(x) for x in open(sys.argv[1])]
# The music starts where the level is loaded: the first quarter second
# with sound.
start = next(i for i, v in enumerate(levels) if v > 0.0005)
fade = levels[start:start + 16]           # the 4 s of the fade
after = levels[start + 18:start + 22]      # once it is over
if len(after) < 2:
    sys.exit("recording ends too soon after the fade")
early = max(fade[1:4])
late = min(after)
print("early %.4f late %.4f" % (early, late))
if late < 2.5 * early:
    sys.exit("the music did not rise along the fade")
# The fade rises by a sixteenth of the full level each quarter second; a
# frozen fade that catches up at once rises by most of it in one step. The
# music itself swings from one quarter second to the next, so half seconds
# are compared.
steps = levels[start:start + 22]
halves = [(a + b) / 2 for a, b in zip(steps, steps[1:])]
for a, b in zip(halves, halves[2:]):
    if b - a > 0.5 * late:
        sys.exit("a jump from %.4f to %.4f" % (a, b))
PY
echo "PASS ($(tr '\n' ' ' <"$WORK/levels.txt"))"
