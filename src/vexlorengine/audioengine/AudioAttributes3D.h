#pragma once
#include <glm/glm.hpp>

// Where a listener or an event instance is and how it faces.
struct AudioAttributes3D {
    glm::vec3 mPosition{0.0f};
    glm::vec3 mVelocity{0.0f};
    glm::vec3 mForward{0.0f, 0.0f, 1.0f};
    glm::vec3 mUp{0.0f, 1.0f, 0.0f};
};
