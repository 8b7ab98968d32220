#include "vexlorengine/physics/PhysicsSystem.h"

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
    for (std::size_t i = 0; i < mBodies.size(); ++i) mBodies[i]->Integrate(dt);
}

void PhysicsSystem::AddBody(RigidBody* body) { mBodies.push_back(body); }

void PhysicsSystem::RemoveBody(RigidBody* body) {
    mBodies.erase(std::remove(mBodies.begin(), mBodies.end(), body), mBodies.end());
}
