#pragma once
/*
 * HammerWaiting: the hammer's pause between two swings. It alternates the
 * next swing: a fall, then a rise. mOffset lengthens the first wait only.
 */
#include "vexlorengine/ecs/State.h"

class HammerWaiting : public State {
public:
    HammerWaiting() : State("HammerWaiting") {}
    void OnEnter() override;
    void OnUpdate() override;

    float mWaitUpTime = 0.0f;
    // Stored and shown; both waits last mWaitUpTime.
    float mWaitDownTime = 0.0f;
    bool mNextStateFall = true;
    float mOffset = 0.0f;
};
