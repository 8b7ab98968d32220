/*
 * Turns t into an eased fraction of the way: 0.25 gives 0.125, 0.75 gives 0.875.
 */
#include "vexlorengine/core/MathUtils.h"

float LerpEaseInOut(float a, float b, float t) {
    const float d = 2.0f * t;
    float e;
    if (d < 1.0f) {
        e = d * d * 0.5f;
    } else {
        e = (t - 0.5f) * (2.0f - (d - 1.0f)) + 0.5f;
    }
    return a + (b - a) * e;
}
