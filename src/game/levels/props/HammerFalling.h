#pragma once
/*
 * HammerFalling: the hammer swings down, faster and faster; its "kills"
 * collider is on meanwhile, and near the end of the fall the vehicle is
 * thrown away from the hammer head if it is close.
 */
#include "vexlorengine/ecs/State.h"

#include <glm/gtc/quaternion.hpp>

class Hammer;

class HammerFalling : public State {
public:
    HammerFalling() : State("HammerFalling") {}
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    // The share of the fall after which the vehicle is pushed.
    static constexpr float kPushAt = 0.97f;

    float mTimeForFalling = 0.0f;
    glm::quat mDown{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mUp{1.0f, 0.0f, 0.0f, 0.0f};
    bool mPushed = false;
    Hammer* mOwner = nullptr;
};
