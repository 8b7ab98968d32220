#pragma once
// The weak point's time ran out: the boss rises from the arena's edge back
// to the start of its circle in 6 s.
#include "vexlorengine/ecs/State.h"

#include <glm/glm.hpp>

class BackToIdle : public State {
public:
    static constexpr float kDuration = 6.0f;

    BackToIdle() : State("BackToIdle") {}
    void OnUpdate() override;

    glm::vec3 mStartPosition{-65.0f, -15.0f, 83.0f};
    glm::vec3 mEndPosition{0.0f, 94.405f, 100.0f};
};
