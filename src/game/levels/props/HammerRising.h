#pragma once
/*
 * HammerRising: the hammer swings back up at an even pace.
 */
#include "vexlorengine/ecs/State.h"

#include <glm/gtc/quaternion.hpp>

class Hammer;

class HammerRising : public State {
public:
    HammerRising() : State("HammerRising") {}
    void OnUpdate() override;
    void OnExit() override;

    float mTimeForRising = 0.0f;
    glm::quat mUp{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mDown{1.0f, 0.0f, 0.0f, 0.0f};
    Hammer* mOwner = nullptr;
};
