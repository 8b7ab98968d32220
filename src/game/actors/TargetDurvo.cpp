/*
 * Turns the turret from the rotation it had on entry toward the vehicle, then requests
 * "AttackPlayer". The goal is recomputed each update, so a moving vehicle is still followed.
 */
#include "game/actors/TargetDurvo.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/Turret.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"

void TargetDurvo::OnEnter() {
    mClock = 0.0f;
    mStartRotation = mTransform->mQuat;
}

void TargetDurvo::OnUpdate() {
    mTargetRotation = RotationTowardVehicle();
    mClock += FrameDt();
    // mTargetTime multiplies the clock, so it is a rate: a value of 2 finishes the turn in 0.5 s.
    mTransform->SetRotation(glm::slerp(mStartRotation, mTargetRotation, Ease(mClock * mTurret->mTargetTime)));
    if (mTurret->mTargetTime * mClock >= 1.0f) mMachine->RequestState("AttackPlayer");
}

glm::quat TargetDurvo::RotationTowardVehicle() const {
    GameObject* target = mTurret->mTarget;
    // Without a vehicle the goal is the current rotation.
    if (!target) return mTransform->mQuat;
    // A detached copy, so the look-at moves none of the turret's children.
    Transform probe = *mTransform;
    probe.mOwner = nullptr;
    probe.LookAt(target->mTransform.mWorldPosition, true, target->mTransform.mUp);
    return probe.mQuat;
}
