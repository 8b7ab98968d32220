/*
 * Each update measures how far the block moved and turned since the last one, passes that to the
 * riders, and only then lets the path move the block on. Collisions maintain the rider list: an
 * enter from above adds an entry, and an exit or an expired life token removes it.
 */
#include "game/levels/MovingBlock.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/Path3D.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

void MovingBlock::Initialize() {
    mLastPosition = mOwner->mTransform.mWorldPosition;
    mLastRotation = mOwner->mTransform.mWorldQuat;
    mPath = mOwner->GetComponent<Path3D>();
}

void MovingBlock::Update() {
    const glm::vec3 move = mOwner->mTransform.mWorldPosition - mLastPosition;
    const glm::quat rotation = mOwner->mTransform.mWorldQuat;
    const bool turned = rotation != mLastRotation;
    // New rotation times the inverse of the old gives the turn in world space, so CarryRiders
    // multiplies it on the left. Going from 30 to 40 degrees about one axis yields a turn of 10.
    const glm::quat turn = rotation * glm::inverse(mLastRotation);
    mLastPosition = mOwner->mTransform.mWorldPosition;
    mLastRotation = rotation;
    CarryRiders(move, turned ? &turn : nullptr);
    if (mPath != nullptr) mPath->FollowLoop();
}

void MovingBlock::CarryRiders(const glm::vec3& move, const glm::quat* turn) {
    // Must run before the loop: mObject is a raw pointer and would dangle once the rider is
    // destroyed.
    DropGoneRiders();
    for (const Rider& entry : mRiders) {
        GameObject* rider = entry.mObject;
        // SetWorldPosition converts into the parent's space when there is one.
        rider->mTransform.SetWorldPosition(rider->mTransform.mWorldPosition + move);
        if (turn) rider->mTransform.SetWorldRotation(*turn * rider->mTransform.mWorldQuat);
    }
}

void MovingBlock::OnCollisionEnter(Collider* other) {
    GameObject* object = other->mOwner;
    // Compares the two objects' positions, not the contact point; equal heights do not count as
    // above.
    if (object->mTransform.mWorldPosition.y > mOwner->mTransform.mWorldPosition.y) {
        mRiders.push_back(Rider{object, object->LifeToken()});
    }
}

void MovingBlock::OnCollisionExit(Collider* other) {
    // A rider being destroyed reports its exit once its life has ended: it
    // is dropped with the others that are gone.
    DropGoneRiders();
    GameObject* object = other->mOwner;
    // One exit removes one entry, so an object with two contacts stays a rider until the second
    // ends.
    auto it = std::find_if(mRiders.begin(), mRiders.end(), [object](const Rider& r) { return r.mObject == object; });
    if (it != mRiders.end()) mRiders.erase(it);
}

void MovingBlock::DropGoneRiders() {
    mRiders.erase(std::remove_if(mRiders.begin(), mRiders.end(),
                                 [](const Rider& rider) { return rider.mLife.expired(); }),
                  mRiders.end());
}
