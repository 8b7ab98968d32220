/*
 * Restarts the pause clock at minus mOffset, so an offset of 0.5 delays the first swing by 0.5 s.
 */
#include "game/levels/props/HammerWaiting.h"

#include "vexlorengine/ecs/StateMachine.h"

void HammerWaiting::OnEnter() {
    mTimeInState = -mOffset;
    mOffset = 0.0f;
}

void HammerWaiting::OnUpdate() {
    if (mTimeInState < mWaitUpTime) return;
    mMachine->RequestState(mNextStateFall ? "HammerFalling" : "HammerRising");
    mNextStateFall = !mNextStateFall;
}
