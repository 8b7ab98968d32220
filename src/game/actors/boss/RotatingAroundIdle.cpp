/*
 * Runs the circling ride and four timed jobs side by side: targets, missiles, floor and enemies.
 * Each timed job compares its clock with its own period and restarts it on acting, so none waits
 * for another. Events carry the target, missile and floor commands, while enemies are asked of the
 * owner. mCenterToRotate and mRadius are only read here, so they must be set before the first
 * update.
 */
#include "game/actors/boss/RotatingAroundIdle.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/boss/FinalBoss.h"
#include "game/actors/boss/FloorPatterns.h"
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>
#include <vector>

namespace {

// The engine's 15-bit source as a standard generator, so the floor shuffle
// draws from the same sequence as every other random choice of the game.
struct Random15 {
    using result_type = unsigned int;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return Random::kMax; }
    result_type operator()() { return static_cast<result_type>(Random::Next15()); }
};

const glm::vec2 kMissileAreaMin(-42.0f, -93.0f);
const glm::vec2 kMissileAreaMax(48.0f, 3.0f);

}  // namespace

void RotatingAroundIdle::OnEnter() {
    // Starting at 5 of the 8 seconds brings the first floor change just over 3 s after entry.
    mFloorClock = kFloorClockAtEntry;
    mAngle = 0.0f;
    mAngularSpeed = 0.0f;
    mTargetClock = 0.0f;
    // ChangeFloor leaves out the current pattern, so the first pick after entry is never 0.
    mFloorPattern = 0;
    mPendingTarget = kNoTarget;
}

void RotatingAroundIdle::OnExit() {
    EventDispatcher* dispatcher = EventDispatcher::Instance();
    // Closes the boards whatever mPendingTarget holds, since the exit can come while one is open.
    dispatcher->Trigger(TargetDeactiveEvent());
    dispatcher->Trigger(MissileDeactivateEvent());
    mOwner->DespawnEnemies();
    mOwner->SetDamageParticles(true);
}

void RotatingAroundIdle::OnUpdate() {
    const float dt = FrameDt();
    Circle(dt);
    ControlTargets(dt);
    if (mTimeInState > kMissilePeriod) FireMissiles();
    ChangeFloor(dt);
    CallEnemies(dt);
}

glm::vec3 RotatingAroundIdle::PointAt(float angle) const {
    return glm::vec3(mCenterToRotate.x + mRadius * std::sin(angle), mCenterToRotate.y,
                     mCenterToRotate.z + mRadius * std::cos(angle));
}

void RotatingAroundIdle::Circle(float dt) {
    Transform& transform = mActor->mTransform;
    // At angle 0 the boss stands at +z from the centre. The look point lies dt radians ahead
    // whatever the speed, so the boss has a heading even at rest.
    transform.SetWorldPosition(PointAt(mAngle));
    // Facing the next point on the circle keeps the boss looking ahead.
    transform.LookAt(PointAt(mAngle + dt), true, glm::vec3(0.0f, 1.0f, 0.0f));
    const bool accelerating = mAngularSpeed < kMaxAngularSpeed;
    mAngle += mAngularSpeed * dt;
    // From rest, the speed reaches its limit of 0.1 rad/s in about 10 s; a lap then takes about 63
    // s.
    if (accelerating) mAngularSpeed += kAngularAcceleration * dt;
}

void RotatingAroundIdle::ControlTargets(float dt) {
    mTargetClock += dt;
    if (mTargetClock <= kTargetPeriod) return;
    mTargetClock = 0.0f;
    if (mPendingTarget == kNoTarget) {
        // The hit that empties the list refills it, so it is never empty here.
        if (mOwner->mTargets.empty()) return;
        const int id = mOwner->mTargets[Random::Next15() % static_cast<int>(mOwner->mTargets.size())];
        std::cout << id << std::endl;
        mPendingTarget = id;
        EventDispatcher::Instance()->Trigger(TargetControlEvent(id));
    } else {
        // The same id again turns that target back.
        EventDispatcher::Instance()->Trigger(TargetControlEvent(mPendingTarget));
        mPendingTarget = kNoTarget;
    }
}

void RotatingAroundIdle::FireMissiles() {
    EventDispatcher::Instance()->Trigger(
        MissileAttackEvent(kMissileAreaMin, kMissileAreaMax, mActor->mTransform.mWorldPosition));
    // mTimeInState doubles as the missile clock, so after a volley it no longer tells the time
    // since entry.
    mTimeInState = 0.0f;
}

void RotatingAroundIdle::ChangeFloor(float dt) {
    mFloorClock += dt;
    if (mFloorClock <= kFloorPeriod) return;
    std::vector<int> candidates;
    for (int pattern = 0; pattern < FloorPatterns::kIdleCount; ++pattern) {
        if (pattern != mFloorPattern) candidates.push_back(pattern);
    }
    std::shuffle(candidates.begin(), candidates.end(), Random15());
    // front() needs a candidate, so kIdleCount must be at least 2.
    mFloorPattern = candidates.front();
    // The negative duration selects the default rise of 3 s, which is over before the next change.
    EventDispatcher::Instance()->Trigger(UpdateFloorEvent(FloorPatterns::Idle(mFloorPattern), -1.0f));
    mFloorClock = 0.0f;
}

void RotatingAroundIdle::CallEnemies(float dt) {
    mEnemyClock += dt;
    if (mEnemyClock <= kEnemyPeriod) return;
    mEnemyClock = 0.0f;
    mOwner->SpawnFlyingEnemy();
}
