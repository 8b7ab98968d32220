#include "game/levels/MovingBlock.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/Path3D.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace {
glm::vec3 WorldEuler(const GameObject* object) { return glm::eulerAngles(object->mTransform.mWorldQuat); }
} // namespace

void MovingBlock::Initialize() {
    mLastPosition = mOwner->mTransform.mWorldPosition;
    mLastEuler = WorldEuler(mOwner);
    mPath = mOwner->GetComponent<Path3D>();
}

void MovingBlock::Update() {
    const glm::vec3 move = mOwner->mTransform.mWorldPosition - mLastPosition;
    const glm::vec3 turn = WorldEuler(mOwner) - mLastEuler;
    mLastPosition = mOwner->mTransform.mWorldPosition;
    mLastEuler = WorldEuler(mOwner);
    CarryRiders(move, turn);
    if (mPath != nullptr) mPath->FollowLoop();
}

void MovingBlock::CarryRiders(const glm::vec3& move, const glm::vec3& turn) {
    DropGoneRiders();
    for (GameObject* rider : mRiders) {
        // SetWorldPosition converts into the parent's space when there is one.
        rider->mTransform.SetWorldPosition(rider->mTransform.mWorldPosition + move);
        rider->mTransform.SetWorldRotationEuler(WorldEuler(rider) + turn);
    }
}

void MovingBlock::OnCollisionEnter(Collider* other) {
    GameObject* object = other->mOwner;
    if (object->mTransform.mWorldPosition.y > mOwner->mTransform.mWorldPosition.y) mRiders.push_back(object);
}

void MovingBlock::OnCollisionExit(Collider* other) {
    // A rider being destroyed reports its exit with its handle already
    // reading null: it cannot be matched and is dropped with the others.
    DropGoneRiders();
    auto it = std::find(mRiders.begin(), mRiders.end(), other->mOwner);
    if (it != mRiders.end()) mRiders.erase(it);
}

void MovingBlock::DropGoneRiders() {
    mRiders.erase(std::remove_if(mRiders.begin(), mRiders.end(),
                                 [](const ObjectHandle& rider) { return rider.Get() == nullptr; }),
                  mRiders.end());
}
