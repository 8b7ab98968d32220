#pragma once
#include <glm/vec3.hpp>

// What an intersection test tells the collision pass about one overlap.
// The normal points from the second shape toward the first, so that moving
// the first body along it by the penetration separates the two.
struct CollisionContact {
    glm::vec3 mNormal{0.0f};
    glm::vec3 mPoint{0.0f};
    float mPenetration = 0.0f;
};
