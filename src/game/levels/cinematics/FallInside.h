#pragma once
/*
 * FallInside: last step of the level pass animation. The vehicle drops
 * into the door, falling and spinning faster, and after two seconds the
 * next level is requested, every frame until the change happens.
 */
#include "vexlorengine/ecs/State.h"

#include <string>

class FallInside : public State {
public:
    static constexpr float kDuration = 2.0f;
    // Fall acceleration in units per second squared.
    static constexpr float kGravity = 80.0f;
    static constexpr float kSpinUp = 4.0f;

    FallInside() : State("FallInside") {}
    void OnEnter() override;
    void OnUpdate() override;

    float mFallSpeed = 0.0f;
    std::string mNextLevel;
    float mSpinSpeed = 0.0f;
    // A level missing from the list is reported once, not every frame.
    bool mUnknownLevelReported = false;
};
