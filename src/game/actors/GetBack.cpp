/*
 * Slerps from the rotation found on entry to mRestRotation, with mTargetTime acting as a rate: 0.5
 * makes the turn take 2 s before TurretPatrol is requested.
 */
#include "game/actors/GetBack.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/Turret.h"
#include "vexlorengine/ecs/StateMachine.h"
#include "vexlorengine/ecs/Transform.h"

void GetBack::OnEnter() {
    mClock = 0.0f;
    mStartRotation = mTransform->mQuat;
}

void GetBack::OnUpdate() {
    mClock += FrameDt();
    mTransform->SetRotation(glm::slerp(mStartRotation, mTurret->mRestRotation, Ease(mClock * mTurret->mTargetTime)));
    if (mTurret->mTargetTime * mClock >= 1.0f) mMachine->RequestState("TurretPatrol");
}
