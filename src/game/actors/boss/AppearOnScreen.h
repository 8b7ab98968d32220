#pragma once
// The boss's entrance: it flies from its starting pose to its place over
// the arena in 6 s, turning a quarter turn about Y on the way.
#include "vexlorengine/ecs/State.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class AppearOnScreen : public State {
public:
    static constexpr float kDuration = 6.0f;

    AppearOnScreen() : State("AppearOnScreen") {}
    void OnUpdate() override;

    glm::vec3 mStartingPos{0.0f};
    glm::vec3 mEndingPos{0.0f};
    glm::quat mStartingQuat{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mEndingQuat{0.70710678f, 0.0f, 0.70710678f, 0.0f};
};
