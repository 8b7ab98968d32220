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
use_wave_writer

grep -q 'Mute" : true' "$SOURCE_ASSETS/Levels/Levels.json" && fail "the settings file mutes a bus already"

record_mix music
at_least "$PEAK" 0.1 && at_least "$RMS" 0.02 || fail "the level music is not heard: RMS $RMS, peak $PEAK"
loud="RMS $RMS, peak $PEAK"

record_mix music-muted MusicMute
at_least 0.001 "$PEAK" || fail "with the music bus muted the game still sounds: RMS $RMS, peak $PEAK"

record_mix master-muted MasterMute
at_least 0.001 "$PEAK" || fail "with the master bus muted the game still sounds: RMS $RMS, peak $PEAK"

echo "PASS (music: $loud; muted: silent)"
