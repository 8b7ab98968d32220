/*
 * Sets the clock before each hook, so OnEnter sees 0 and OnUpdate counts the current frame.
 */
#include "vexlorengine/ecs/State.h"

#include "vexlorengine/core/FrameRateController.h"

void State::Enter() {
    mTimeInState = 0.0f;
    OnEnter();
}

void State::Exit() { OnExit(); }

void State::Update() {
    mTimeInState += FrameRateController::Instance()->mDt;
    OnUpdate();
}
