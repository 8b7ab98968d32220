#pragma once
/*
 * The one easing curve of the boss fight: the shared quadratic ease-in-out,
 * used as a fraction for rotations and per axis for positions. t is not
 * clamped, so the frame that ends a move may overshoot slightly.
 */
#include "vexlorengine/core/MathUtils.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

inline float BossEase(float t) { return LerpEaseInOut(0.0f, 1.0f, t); }

inline glm::vec3 BossEase(const glm::vec3& a, const glm::vec3& b, float t) {
    return glm::vec3(LerpEaseInOut(a.x, b.x, t), LerpEaseInOut(a.y, b.y, t), LerpEaseInOut(a.z, b.z, t));
}

inline glm::quat BossEase(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, BossEase(t)); }
