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
    for (const Rider& entry : mRiders) {
        GameObject* rider = entry.mObject;
        // SetWorldPosition converts into the parent's space when there is one.
        rider->mTransform.SetWorldPosition(rider->mTransform.mWorldPosition + move);
        rider->mTransform.SetWorldRotationEuler(WorldEuler(rider) + turn);
    }
}

void MovingBlock::OnCollisionEnter(Collider* other) {
    GameObject* object = other->mOwner;
    if (object->mTransform.mWorldPosition.y > mOwner->mTransform.mWorldPosition.y) {
        mRiders.push_back(Rider{object, object->LifeToken()});
    }
}

void MovingBlock::OnCollisionExit(Collider* other) {
    // A rider being destroyed reports its exit once its life has ended: it
    // is dropped with the others that are gone.
    DropGoneRiders();
    GameObject* object = other->mOwner;
    auto it = std::find_if(mRiders.begin(), mRiders.end(), [object](const Rider& r) { return r.mObject == object; });
    if (it != mRiders.end()) mRiders.erase(it);
}

void MovingBlock::DropGoneRiders() {
    mRiders.erase(std::remove_if(mRiders.begin(), mRiders.end(),
                                 [](const Rider& rider) { return rider.mLife.expired(); }),
                  mRiders.end());
}
