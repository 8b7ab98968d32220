/*
 * Turns the turret about mAxis, reverses at mPatrolAngleLimit and asks for TargetDurvo once the
 * vehicle is in sight. mSweep counts the degrees since the last reversal, whichever way the gun
 * turns, and SweepSpeed reads it to slow down near both ends.
 */
#include "game/actors/TurretPatrol.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/Turret.h"
#include "vexlorengine/ecs/StateMachine.h"
#include "vexlorengine/ecs/Transform.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

void TurretPatrol::OnExit() { mTurret->mRestRotation = mTransform->mQuat; }

void TurretPatrol::OnUpdate() {
    const float dt = FrameDt();
    const float speed = SweepSpeed();
    mTransform->Rotate(speed * glm::pi<float>() / 180.0f * dt * static_cast<float>(mSweepDirection), mAxis);
    mSweep += speed * dt;
    if (mSweep >= mTurret->mPatrolAngleLimit) {
        mSweep = 0.0f;
        mSweepDirection = -mSweepDirection;
    }
    if (SeesVehicle()) mMachine->RequestState("TargetDurvo");
}

// With a limit of 90 and a speed of 31 the band is 18, and at mSweep 9 the result is 30 * 9 / 18 +
// 1 = 16. The added 1 gets the sweep going from 0, and a zero band returns early to avoid dividing
// by it.
float TurretPatrol::SweepSpeed() const {
    const float limit = mTurret->mPatrolAngleLimit;
    const float speed = mTurret->mPatrolSpeed;
    const float band = 0.2f * limit;
    if (mTurret->mPatrolInCircle || band <= 0.0f || (band <= mSweep && mSweep <= limit - band)) return speed;
    // Slows to one degree per second at either end of the sweep.
    const float into = mSweep < band ? mSweep : limit - mSweep;
    return (speed - 1.0f) * into / band + 1.0f;
}

bool TurretPatrol::SeesVehicle() const {
    glm::vec3 hitPoint(0.0f);
    bool hitAnything = false;
    if (!AimRayHitsVehicle(hitPoint, hitAnything)) return false;
    const glm::vec3 forward = glm::normalize(mTransform->mForward);
    const glm::vec3 ray = glm::normalize(mTurret->mAimRay.mDirection);
    const float angle = std::acos(glm::clamp(glm::dot(forward, ray), -1.0f, 1.0f)) * 180.0f / glm::pi<float>();
    // Measured to the point the ray hit, not to the vehicle's origin.
    const float distance = glm::distance(hitPoint, mTransform->mWorldPosition);
    return angle < mTurret->mAngleLimit && distance < mTurret->mDistance2Attack;
}
