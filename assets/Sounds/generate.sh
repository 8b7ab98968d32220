#!/bin/sh
# Makes the game's sound effects and music loops from nothing but sox's own
# synthesiser, so every sound here is the project's own. Run it from any
# folder; it writes next to itself (-R: the same files every run).
set -eu
cd "$(dirname "$0")"

RATE=22050
FX="-r $RATE -c 1 -b 16"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# ---- Effects: short, mono WAV ----
sox -R -n $FX CannonShot.wav synth 0.45 brownnoise synth 0.45 sine mix 65 \
    gain -6 lowpass 2200 fade p 0 0.45 0.40 gain -n -2
# The motor loops: one second taken once the low-pass has settled holds
# whole periods of the saw (55 Hz) and of the tremolo (12 Hz), so its end
# runs on into its start; it starts where the wave rises through zero
# (sample 22261 of this render), so that it also starts without a click.
# (A separate trim: within the chain sox starts the kept part with a jump.)
sox -R -n $FX "$TMP/motor.wav" synth 3.0 sawtooth 55 tremolo 12 40 gain -6 lowpass 500 gain -n -8
sox -R "$TMP/motor.wav" $FX Motor.wav trim 22261s 22050s
# A rising whistle under the noise gives the throw the cannon shot's loudness.
sox -R -n $FX MineThrow.wav synth 0.5 pinknoise synth 0.5 sine mix 500-1400 gain -6 bandpass 1400 800 \
    fade q 0.1 0.5 0.3 gain -n -3
sox -R -n $FX Explosion.wav synth 1.3 brownnoise gain -6 lowpass 450 fade p 0 1.3 1.2 gain -n -1
sox -R -n $FX BulletHit.wav synth 0.18 square 760 synth 0.18 sine mix 380 fade p 0 0.18 0.16 gain -n -6
sox -R -n $FX Collect.wav synth 0.32 sine 880-1760 fade p 0.01 0.32 0.12 gain -n -4
sox -R -n $FX Death.wav synth 1.0 sawtooth 420-60 gain -6 lowpass 1500 fade p 0 1.0 0.6 gain -n -4
sox -R -n $FX TurretShoot.wav synth 0.22 square 320-110 gain -6 lowpass 2500 fade p 0 0.22 0.18 gain -n -5
sox -R -n $FX Swing.wav synth 0.6 pinknoise gain -6 bandpass 1100 900 fade h 0.25 0.6 0.3 gain -n -5
sox -R -n $FX Impact.wav synth 0.5 brownnoise synth 0.5 sine mix 45 gain -6 lowpass 900 fade p 0 0.5 0.45 gain -n -2

# ---- Music: two 8-second loops, mono Ogg Vorbis ----
# One bar of 8 notes at 120 beats a minute; each loop is 4 bars, a plucked
# melody over a soft square bass, so the end joins the start cleanly.
note() { sox -R -n -r $RATE -c 1 -b 16 "$1" synth 0.25 "$2" "$3" fade p 0.005 0.25 0.08; }

melody() { # name, then 32 "wave:note" steps (or "-" for a rest)
    out=$1; shift
    i=0
    for step in "$@"; do
        i=$((i + 1))
        f=$(printf '%s/%s_%02d.wav' "$TMP" "$out" "$i")
        if [ "$step" = "-" ]; then
            sox -R -n -r $RATE -c 1 -b 16 "$f" trim 0 0.25
        else
            note "$f" "${step%%:*}" "${step#*:}"
        fi
    done
    sox -R "$TMP/${out}"_*.wav "$TMP/$out.wav"
}

melody lead1 pluck:E4 pluck:G4 pluck:B4 pluck:G4 pluck:E4 pluck:G4 pluck:B4 pluck:D5 \
             pluck:C5 pluck:A4 pluck:E4 pluck:A4 pluck:C5 pluck:E5 pluck:D5 pluck:B4 \
             pluck:E4 pluck:G4 pluck:B4 pluck:G4 pluck:E4 pluck:G4 pluck:B4 pluck:E5 \
             pluck:D5 pluck:B4 pluck:G4 pluck:A4 pluck:B4 - pluck:E4 -
melody bass1 square:E2 - square:E2 - square:E2 - square:E2 - \
             square:A2 - square:A2 - square:A2 - square:B2 - \
             square:E2 - square:E2 - square:E2 - square:E2 - \
             square:G2 - square:G2 - square:B2 - square:B2 -
sox -R -m -v 0.8 "$TMP/lead1.wav" -v 0.35 "$TMP/bass1.wav" "$TMP/level1.wav" gain -6 lowpass 4000 gain -n -3
sox -R "$TMP/level1.wav" -C 2 VEZOZE_Level_1.ogg

melody lead2 pluck:D4 pluck:F4 pluck:A4 pluck:D5 pluck:C5 pluck:A4 pluck:F4 pluck:A4 \
             pluck:Bb3 pluck:D4 pluck:F4 pluck:Bb4 pluck:A4 pluck:F4 pluck:D4 pluck:F4 \
             pluck:C4 pluck:E4 pluck:G4 pluck:C5 pluck:Bb4 pluck:G4 pluck:E4 pluck:G4 \
             pluck:A3 pluck:C#4 pluck:E4 pluck:A4 pluck:G4 pluck:E4 pluck:C#4 pluck:E4
melody bass2 sawtooth:D2 sawtooth:D2 - sawtooth:D2 sawtooth:D2 - sawtooth:D2 - \
             sawtooth:Bb1 sawtooth:Bb1 - sawtooth:Bb1 sawtooth:Bb1 - sawtooth:Bb1 - \
             sawtooth:C2 sawtooth:C2 - sawtooth:C2 sawtooth:C2 - sawtooth:C2 - \
             sawtooth:A1 sawtooth:A1 - sawtooth:A1 sawtooth:A1 - sawtooth:A1 -
sox -R -m -v 0.8 "$TMP/lead2.wav" -v 0.3 "$TMP/bass2.wav" "$TMP/level2.wav" gain -6 lowpass 3500 gain -n -3
sox -R "$TMP/level2.wav" -C 2 VEZOZE_Level_2.ogg
