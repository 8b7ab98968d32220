#pragma once
/*
 * ParticleRandom: the integer draws behind every particle setting. Values
 * are drawn on a grid (thousandths, whole degrees, bytes) from the engine's
 * 15-bit source, so a seeded run spawns the same effect every time.
 *
 * Settings come from files and the inspector, so a range may be reversed or
 * empty; the bounds are put in order first, which keeps the modulo of every
 * draw above zero.
 */

class ParticleRandom {
public:
    // A multiple of 1/1000 between lo and hi, both truncated to thousandths.
    static float Thousandths(float lo, float hi);
    // A whole number of units from lo, at most (hi - lo) truncated units on.
    static float WholeSteps(float lo, float hi);
    // A channel value b / 255 with b a whole number between the two bytes.
    static float ByteChannel(float a, float b);
    // (R() mod (n + 1)) for a count n; n below 0 counts as 0.
    static int UpTo(int n);
    // Toward zero, kept within +-1e9 (NaN counts as the lower end).
    static int Truncate(float value);
};
