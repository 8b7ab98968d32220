/*
 * Breaks a decoration and releases the collectible it may carry. Initialize creates the drop ahead
 * of time; a bullet's collision calls Break at once, while contact with a mine's range only
 * records the mine, and Update breaks the decoration when that mine explodes. Break pushes the
 * body and then throws the drop, and later updates turn the owner toward a random rotation.
 */
#include "game/levels/DestroyingDecorative.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/Mine.h"
#include "game/levels/DroppedCollectible.h"
#include "game/levels/PickupLook.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/ColliderShape.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/RigidBody.h"

#include <imgui.h>
#include <iostream>

namespace {

const char* const kDropArchetype = "DroppedCollectible";
constexpr uint64_t kDecorativeGroup = 4;

// A value in -limit..limit (or low..limit), drawn as rand() / 32767.
float Spread(float low, float limit) { return low + PickupLook::Unit() * (limit - low); }

}  // namespace

// The drop is made up front and once: nothing is created while mDrop is set or mDropsKey is off.
void DestroyingDecorative::Initialize() {
    mMinePending = false;
    if (!mDropsKey || mDrop) return;
    Archetype* archetype = ObjectManager::Instance()->FindArchetype(kDropArchetype);
    if (!archetype) {
        std::cout << "ERROR: " << mOwner->mName << " drops nothing: archetype " << kDropArchetype << " not found"
                  << std::endl;
        return;
    }
    mDrop = archetype->Instantiate(mOwner->mTransform.mWorldPosition);
    if (!mDrop) return;
    mDropId = mDrop->mId;
    if (DroppedCollectible* dropped = mDrop->GetComponent<DroppedCollectible>()) dropped->SetDropper(mOwner);
}

void DestroyingDecorative::Awake() {
    Collider* collider = mOwner->GetComponent<Collider>();
    if (!collider) return;
    RigidBody* body = mOwner->GetComponent<RigidBody>();
    CollisionSystem::Instance()->ChangeGroup(collider, kDecorativeGroup, body ? body->mState : Solid);
}

// Looks the stored id up again and accepts the result only if it is the same object as mDrop, so
// an id that now belongs to another object gives null.
GameObject* DestroyingDecorative::LiveDrop() const {
    if (!mDrop || !ObjectManager::Instance()->mRoot) return nullptr;
    GameObject* found = ObjectManager::Instance()->FindById(mDropId);
    return found == mDrop ? found : nullptr;
}

Mine* DestroyingDecorative::LiveMine() const {
    if (!mMine || !ObjectManager::Instance()->mRoot) return nullptr;
    GameObject* found = ObjectManager::Instance()->FindById(mMineObjectId);
    Mine* mine = found ? found->GetComponent<Mine>() : nullptr;
    return mine == mMine ? mine : nullptr;
}

// Turning the shapes to ghosts needs no body, but the push and the spin do: without a RigidBody
// the method returns before mBreaking is set.
void DestroyingDecorative::Push() {
    if (Collider* collider = mOwner->GetComponent<Collider>()) {
        for (auto& shape : collider->mShapes) shape->mGhost = true;
    }
    RigidBody* body = mOwner->GetComponent<RigidBody>();
    if (!body) return;
    body->SetState(Dynamic);
    const float x = Spread(-mVelocity.x, mVelocity.x);
    // The vertical part varies less than the others: a y of 100 gives 75 to 100, an x of 100 gives
    // -100 to 100.
    const float y = Spread(0.75f * mVelocity.y, mVelocity.y);
    const float z = Spread(-mVelocity.z, mVelocity.z);
    body->mForce += glm::vec3(x, y, z);
    mStartRotation = mOwner->mTransform.mQuat;
    const float rx = Spread(-mRotation.x, mRotation.x);
    const float ry = Spread(-mRotation.y, mRotation.y);
    const float rz = Spread(-mRotation.z, mRotation.z);
    // glm reads the vector as Euler angles in radians, so mRotation limits each axis in radians.
    mEndRotation = glm::quat(glm::vec3(rx, ry, rz));
    mBreaking = true;
}

void DestroyingDecorative::ThrowDrop() {
    if (!mDropsKey) return;
    GameObject* drop = LiveDrop();
    if (!drop) return;
    // Placed before Drop is called, because the zero vector passed there means that the position
    // is kept.
    drop->mTransform.SetWorldPosition(mOwner->mTransform.mWorldPosition);
    if (DroppedCollectible* dropped = drop->GetComponent<DroppedCollectible>()) dropped->Drop(glm::vec3(0.0f));
    mDropsKey = false;
}

void DestroyingDecorative::Break() {
    Push();
    mBreakTime = 0.0f;
    ThrowDrop();
}

void DestroyingDecorative::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner) return;
    GameObject* object = other->mOwner;
    if (object->mName == "MineRange") {
        mMine = object->mParent ? object->mParent->GetComponent<Mine>() : nullptr;
        mMineObjectId = object->mParent ? object->mParent->mId : 0;
        // The mine may explode later than this contact, so the wait is left to Update. Without a
        // parent the id is 0 and the mine null, and Update ends the wait.
        mMinePending = true;
    }
    if (object->mArchetype == "DurvoBullet") Break();
}

void DestroyingDecorative::Update() {
    if (mBreaking) {
        // An ease-out over 2 s: after 1 s u is 0.5 and the blend 0.5 * 1.5 = 0.75; after 2 s it is
        // 1.
        const float u = mBreakTime / 2.0f;
        mOwner->mTransform.SetRotation(glm::slerp(mStartRotation, mEndRotation, u * (2.0f - u)));
        mBreakTime += FrameDt();
    }
    if (mMinePending) {
        Mine* mine = LiveMine();
        if (!mine) {
            // The mine is gone: nothing can break it any more.
            mMinePending = false;
        } else if (mine->mExploding) {
            Break();
            mMinePending = false;
        }
    }
}

void DestroyingDecorative::Edit() {
    ImGui::InputFloat3("mVelocity", &mVelocity.x, "%.3f");
    ImGui::InputFloat3("mRotation", &mRotation.x, "%.3f");
    ImGui::Checkbox("Spawns Collectible", &mDropsKey);
}

void DestroyingDecorative::ToJson(Json::Value& value) {
    JsonWriteVec3(mRotation, value["mRotation"]);
    JsonWriteVec3(mVelocity, value["mVelocity"]);
    value["mDropsKey"] = mDropsKey;
}

void DestroyingDecorative::FromJson(Json::Value& value) {
    JsonReadVec3(mRotation, value["mRotation"]);
    JsonReadVec3(mVelocity, value["mVelocity"]);
    mDropsKey = value["mDropsKey"].asBool();
}
