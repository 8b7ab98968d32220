#pragma once
/*
 * Random: the engine's one random source. Game code was tuned for a
 * generator with a 15-bit range (0..32767); glibc's rand() reaches 2^31-1,
 * so every draw goes through Next15 instead of rand(). Seeded with the time
 * at start-up; tests seed it to get a fixed sequence.
 */
class Random {
public:
    static constexpr int kMax = 32767;
    static void Seed(unsigned seed);
    // A value from 0 to 32767 inclusive.
    static int Next15();
};

// Uniform from a to b, both ends reachable; b < a walks the range backwards.
float RandomFloat(float a, float b);
