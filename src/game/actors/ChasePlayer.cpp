/*
 * Steers a flying turret around its target by moving a hover point and placing the turret relative
 * to it. The bobbing is added to the position only and never to mHoverPoint, so it does not build
 * up or disturb the approach. The shot clock starts at zero on entry, which puts the first shot a
 * full period later.
 */
#include "game/actors/ChasePlayer.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/FlyingTurret.h"
#include "vexlorengine/ecs/GameObject.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

void ChasePlayer::OnEnter() {
    mHoverPoint = mTurret->mOwner->mTransform.mWorldPosition;
    mSpeed = 0.0f;
    mShotClock = 0.0f;
}

void ChasePlayer::OnUpdate() {
    if (!mTarget) return;
    const float dt = FrameDt();
    const glm::vec3 target = mTarget->mTransform.mWorldPosition;
    MoveHoverPoint(target, dt);
    Transform& transform = mTurret->mOwner->mTransform;
    // Swings 3 units up and down, once in about 2.5 seconds (two pi / 2.5).
    transform.SetWorldPosition(mHoverPoint + glm::vec3(0.0f, 3.0f * std::sin(2.5f * mTimeInState), 0.0f));
    FaceTarget(target, dt);
    mShotClock += dt;
    if (mShotClock > kShotPeriod) {
        mTurret->Shoot(target);
        mShotClock = 0.0f;
    }
}

void ChasePlayer::MoveHoverPoint(const glm::vec3& target, float dt) {
    // On the floor the turret only climbs; the approach waits until mOnFloor is cleared.
    if (mOnFloor) {
        mHoverPoint.y += kClimbSpeed * dt;
        return;
    }
    const glm::vec3 away = mHoverPoint - target;
    const glm::vec3 n = glm::length(away) > 0.0f ? glm::normalize(away) : glm::vec3(0.0f, 0.0f, 1.0f);
    // Only the horizontal part of n counts. An offset of (30, 40, 0) gives n = (0.6, 0.8, 0), so a
    // radius of 50 puts the goal 30 units to the side.
    const glm::vec3 goal(target.x + mRadius * n.x, target.y + mHeight, target.z + mRadius * n.z);
    const float gap = glm::distance(mHoverPoint, goal);
    if (gap > 0.1f) {
        mHoverPoint += (goal - mHoverPoint) / gap * mSpeed * dt;
        // Speeds up while the goal is more than 20 away, and within 20 slows down to about 5.
        if (mSpeed < kMaxSpeed && gap > 20.0f) {
            mSpeed += kAcceleration * dt;
        } else if (mSpeed > 5.0f && gap < 40.0f) {
            mSpeed -= kAcceleration * dt;
        }
    } else if (mSpeed > 0.0f) {
        mSpeed = 0.0f;
    }
}

void ChasePlayer::FaceTarget(const glm::vec3& target, float dt) {
    Transform& transform = mTurret->mOwner->mTransform;
    const glm::vec3 line = target - transform.mWorldPosition;
    if (glm::length(line) <= 0.0f) return;
    // quatLookAt turns -Z onto its direction; +Z must point at the vehicle.
    const glm::quat facing = glm::quatLookAt(-glm::normalize(line), glm::vec3(0.0f, 1.0f, 0.0f));
    // Covers a share of the remaining turn each frame: 0.08 of it at a step of 0.016 s.
    transform.SetWorldRotation(glm::normalize(glm::slerp(transform.mWorldQuat, facing, 5.0f * dt)));
}
