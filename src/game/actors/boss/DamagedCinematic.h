#pragma once
// The boss, hurt by the third dart board, turns side-on and glides down to
// the arena's edge while the floor builds the climb to its weak point and
// the "Damaged" showcase plays.
#include "vexlorengine/ecs/State.h"

#include <glm/glm.hpp>

class DamagedCinematic : public State {
public:
    static constexpr float kDuration = 6.0f;

    DamagedCinematic() : State("DamagedCinematic") {}
    void OnEnter() override;
    void OnUpdate() override;

    // The damaged floor pattern, set to the boss's remaining lives.
    int mFloorPattern = 1;
    glm::vec3 mPositionStart{0.0f};
    glm::vec3 mPositionEnd{0.0f};
};
