/*
 * Turns the hammer from mDown back to mUp in step with time, then requests HammerWaiting.
 */
#include "game/levels/props/HammerRising.h"

#include "game/levels/props/Hammer.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"

void HammerRising::OnUpdate() {
    if (!mOwner) return;
    // A rising time of 0 completes the swing on the first update.
    const float share = mTimeForRising > 0.0f ? mTimeInState / mTimeForRising : 1.0f;
    mOwner->mOwner->mTransform.SetRotation(glm::slerp(mDown, mUp, glm::min(share, 1.0f)));
    if (share < 1.0f) return;
    mOwner->mOwner->mTransform.SetRotation(mUp);
    mMachine->RequestState("HammerWaiting");
}

void HammerRising::OnExit() {
    // Leaves the hammer exactly at mUp, where the next fall starts.
    if (mOwner) mOwner->mOwner->mTransform.SetRotation(mUp);
}
