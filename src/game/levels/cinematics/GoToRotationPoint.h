#pragma once
/*
 * GoToRotationPoint: first step of the level pass animation. The vehicle
 * glides, easing in and out, from where it touched the door to the point
 * above it in one second.
 */
#include "vexlorengine/ecs/State.h"

#include <glm/glm.hpp>

class GoToRotationPoint : public State {
public:
    static constexpr float kDuration = 1.0f;

    GoToRotationPoint() : State("GoToRotationPoint") {}
    void OnEnter() override;
    void OnUpdate() override;

    glm::vec3 mStart{0.0f};
    glm::vec3 mRotationPoint{0.0f};
};
