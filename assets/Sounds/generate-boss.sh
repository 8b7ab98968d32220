#!/bin/sh
# Makes the boss arena's own sound effect with sox's synthesiser (-R: the
# same file every run): MissileFall.wav, the whistle of a missile dropping
# onto the arena, falling in pitch and ending in a thud.
set -eu
cd "$(dirname "$0")"
FX="-r 22050 -c 1 -b 16"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
sox -R -n $FX "$TMP/whistle.wav" synth 1.6 sine 1800-500 tremolo 9 20 gain -9 fade h 0.2 1.6 0.1
sox -R -n $FX "$TMP/thud.wav" synth 0.5 brownnoise gain -6 lowpass 300 fade p 0 0.5 0.45
sox -R "$TMP/whistle.wav" "$TMP/thud.wav" $FX MissileFall.wav gain -n -3
