/*
 * Eases only the position, leaving the rotation as it was, and asks for RotatingAroundIdle after
 * kDuration.
 */
#include "game/actors/boss/BackToIdle.h"

#include "game/actors/boss/BossEase.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"

void BackToIdle::OnUpdate() {
    mActor->mTransform.SetWorldPosition(BossEase(mStartPosition, mEndPosition, mTimeInState / kDuration));
    if (mTimeInState > kDuration) mMachine->RequestState("RotatingAroundIdle");
}
