#!/usr/bin/env bash
# A level whose settings start its music plays it in Play: OpenAL Soft's
# wave writer records the mix, and the recording is clearly loud. The ear
# (a SoundListener) sits far from the origin, so the music must not fade
# with distance, and a looping SoundSource stands beside it. The same level
# with the music bus muted is silent (the source plays nothing until game
# code starts it), and with the master bus muted as well.
source "$(dirname "$0")/lib.sh"

fixtures="$(dirname "$0")/fixtures"
cp "$fixtures/SoundLevel.json" "$WORK/assets/Levels/Menu.json"
cp "$fixtures/SoundLevelAssets.json" "$WORK/assets/Levels/Assets/MenuAssets.json"
# The mix goes to a file instead of the null device of the other tests.
unset ALSOFT_DRIVERS
export ALSOFT_CONF="$WORK/alsoft.conf"

# Plays the level for a few seconds, with the "Audio Settings" member $2
# (if given) set to true, and records the mix into $WORK/$1.wav; sets RMS
# and PEAK.
record() {
  local label="$1" mute="${2:-}" wav="$WORK/$1.wav" stats
  cp "$SOURCE_ASSETS/Levels/Levels.json" "$WORK/assets/Levels/Levels.json"
  if [ -n "$mute" ]; then
    sed -i -e "s/\"$mute\" : false/\"$mute\" : true/" "$WORK/assets/Levels/Levels.json"
    grep -q "\"$mute\" : true" "$WORK/assets/Levels/Levels.json" || fail "could not set $mute in the test copy"
  fi
  printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$wav" >"$ALSOFT_CONF"
  start_game
  wait_for_window
  sleep 3
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS ($label)"
  grep -q "BaseAudioEngine" "$WORK/game.log" && fail "the audio layer reported an error ($label)"
  [ -s "$wav" ] || fail "OpenAL Soft wrote no recording of the mix ($label)"
  stats=$(sox "$wav" -n stat 2>&1) || fail "sox could not read the recording ($label): $stats"
  RMS=$(awk '/^RMS +amplitude/ {print $3}' <<<"$stats")
  PEAK=$(awk '/^Maximum amplitude/ {print $3}' <<<"$stats")
  [ -n "$RMS" ] && [ -n "$PEAK" ] || fail "no amplitudes in the sox output ($label): $stats"
}

# True when $1 >= $2 (decimal numbers).
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

grep -q 'Mute" : true' "$SOURCE_ASSETS/Levels/Levels.json" && fail "the settings file mutes a bus already"

record music
at_least "$PEAK" 0.1 && at_least "$RMS" 0.02 || fail "the level music is not heard: RMS $RMS, peak $PEAK"
loud="RMS $RMS, peak $PEAK"

record music-muted MusicMute
at_least 0.001 "$PEAK" || fail "with the music bus muted the game still sounds: RMS $RMS, peak $PEAK"

record master-muted MasterMute
at_least 0.001 "$PEAK" || fail "with the master bus muted the game still sounds: RMS $RMS, peak $PEAK"

echo "PASS (music: $loud; muted: silent)"
