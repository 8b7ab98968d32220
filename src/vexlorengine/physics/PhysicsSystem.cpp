#include "vexlorengine/physics/PhysicsSystem.h"

#include "vexlorengine/core/CloseUpSlots.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/RigidBody.h"

#include <algorithm>

PhysicsSystem* PhysicsSystem::Instance() {
    static PhysicsSystem* sInstance = new PhysicsSystem();
    return sInstance;
}

void PhysicsSystem::Update() { Update(FrameRateController::Instance()->mTime); }

void PhysicsSystem::Update(double now) {
    if (!mEnabled) return;
    mAccumulator += std::max(0.0, now - mLastTime);
    mLastTime = now;
    mSteps = 0;
    while (mAccumulator >= mStep && mSteps < kMaxSteps) {
        // A slow frame runs several steps before the frame's one collision
        // pass; one round of pushes between them keeps a fast body from
        // passing a thin floor (the frame's pass still runs all its rounds).
        // The contacts found are reported by that pass as usual.
        if (mSteps > 0) CollisionSystem::Instance()->Resolve(1);
        Step(mStep);
        ++mSteps;
        mAccumulator -= mStep;
    }
    mAccumulator = std::min(mAccumulator, static_cast<double>(kMaxSteps) * mStep);
    CollisionSystem::Instance()->NotePhysicsSteps(mSteps);
}

void PhysicsSystem::ResetClock() { mLastTime = FrameRateController::Instance()->mTime; }

void PhysicsSystem::Step(float dt) {
    CloseUp();
    for (std::size_t i = 0; i < mBodies.size(); ++i) {
        if (RigidBody* body = mBodies[i]) body->Integrate(dt);
    }
}

void PhysicsSystem::AddBody(RigidBody* body) {
    // A body initialised again is still stepped once a step.
    if (body->mBodySlot < mBodies.size() && mBodies[body->mBodySlot] == body) return;
    body->mBodySlot = mBodies.size();
    mBodies.push_back(body);
}

void PhysicsSystem::RemoveBody(RigidBody* body) {
    const std::size_t slot = body->mBodySlot;
    if (slot >= mBodies.size() || mBodies[slot] != body) return;
    mBodies[slot] = nullptr;
    body->mBodySlot = RigidBody::kNoSlot;
    ++mEmptySlots;
    // Closing up only once half the list is empty keeps a removal constant
    // on average, however many bodies go in a row.
    if (2 * mEmptySlots > mBodies.size()) CloseUp();
}

const std::vector<RigidBody*>& PhysicsSystem::Bodies() {
    CloseUp();
    return mBodies;
}

void PhysicsSystem::CloseUp() { CloseUpSlots(mBodies, mEmptySlots, &RigidBody::mBodySlot); }
