/*
 * Eases position and rotation together by the time in state, halfway at 3 s, then asks for
 * RotatingAroundIdle once kDuration is reached.
 */
#include "game/actors/boss/AppearOnScreen.h"

#include "game/actors/boss/BossEase.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"

void AppearOnScreen::OnUpdate() {
    const float t = mTimeInState / kDuration;
    mActor->mTransform.SetWorldPosition(BossEase(mStartingPos, mEndingPos, t));
    mActor->mTransform.SetWorldRotation(BossEase(mStartingQuat, mEndingQuat, t));
    if (mTimeInState >= kDuration) mMachine->RequestState("RotatingAroundIdle");
}
