#include "vexlorengine/graphics/ParticleRandom.h"

#include "vexlorengine/core/Random.h"

#include <algorithm>

namespace {

// lo + R() mod (hi - lo + 1) on ordered bounds.
int DrawBetween(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    return lo + ParticleRandom::UpTo(hi - lo);
}

} // namespace

int ParticleRandom::Truncate(float value) {
    // Bounds of +-1e9 keep every difference of two truncated values an int.
    constexpr float kLimit = 1.0e9f;
    if (!(value > -kLimit)) return -static_cast<int>(kLimit);
    if (!(value < kLimit)) return static_cast<int>(kLimit);
    return static_cast<int>(value);
}

int ParticleRandom::UpTo(int n) {
    // A draw is taken even for an empty range, so valid settings consume the
    // same sequence whatever comes before them.
    const int value = Random::Next15();
    return n <= 0 ? 0 : value % (n + 1);
}

float ParticleRandom::Thousandths(float lo, float hi) {
    return static_cast<float>(DrawBetween(Truncate(lo * 1000.0f), Truncate(hi * 1000.0f))) / 1000.0f;
}

float ParticleRandom::WholeSteps(float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    return lo + static_cast<float>(UpTo(Truncate(hi - lo)));
}

float ParticleRandom::ByteChannel(float a, float b) {
    return static_cast<float>(DrawBetween(Truncate(a * 255.0f), Truncate(b * 255.0f))) / 255.0f;
}
