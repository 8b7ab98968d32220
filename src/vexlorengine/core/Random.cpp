#include "vexlorengine/core/Random.h"

namespace {
// The classic linear congruential generator with a 15-bit output, so the
// sequence is the same on every platform for a given seed.
unsigned long gState = 1;
}

void Random::Seed(unsigned seed) { gState = seed; }

int Random::Next15() {
    gState = gState * 1103515245ul + 12345ul;
    return static_cast<int>((gState / 65536ul) % 32768ul);
}

float RandomFloat(float a, float b) {
    const float r = static_cast<float>(Random::Next15()) / static_cast<float>(Random::kMax);
    return r * (b - a) + a;
}
