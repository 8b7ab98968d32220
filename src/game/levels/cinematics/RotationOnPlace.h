#pragma once
/*
 * RotationOnPlace: second step of the level pass animation. The vehicle
 * rises four units in four seconds while it spins ever faster about the
 * world's up axis; the spin carries on into FallInside.
 */
#include "vexlorengine/ecs/State.h"

#include <glm/glm.hpp>

class RotationOnPlace : public State {
public:
    static constexpr float kDuration = 4.0f;
    static constexpr float kRise = 4.0f;
    // Spin acceleration in radians per second squared.
    static constexpr float kSpinUp = 2.0f;

    RotationOnPlace() : State("RotationOnPlace") {}
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float mSpinSpeed = 0.0f;
    glm::vec3 mStart{0.0f};
    glm::vec3 mEnd{0.0f};
};
