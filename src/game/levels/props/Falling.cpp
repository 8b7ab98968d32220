/*
 * Drops a tile by switching its collider shapes and body together on entry, and restores position,
 * shapes and body on exit.
 */
#include "game/levels/props/Falling.h"

#include "game/levels/props/DestroyableFloor.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/RigidBody.h"

#include <iostream>

void Falling::OnEnter() {
    if (mOwner) SetDropped(true);
}

void Falling::OnUpdate() {
    if (mTimeInState > mFallTime) mMachine->RequestState("Staying");
}

// The reset sits here and not in OnUpdate because a new touch can request Shaking in mid-fall, and
// the tile must be put back then too.
void Falling::OnExit() {
    if (!mOwner) return;
    Transform& transform = mOwner->mOwner->mTransform;
    transform.mPosition = mOwner->mRestPosition;
    transform.Update();
    // Comes after the move, so the shapes block again only at the rest position.
    SetDropped(false);
}

bool Falling::SetDropped(bool dropped) {
    GameObject* tile = mOwner->mOwner;
    Collider* collider = tile->GetComponent<Collider>();
    if (!collider) {
        std::cout << "No Collider on the destroyable floor" << std::endl;
        return false;
    }
    // Both components are looked up before anything is changed, so a tile that lacks one is not
    // left half switched.
    RigidBody* body = tile->GetComponent<RigidBody>();
    if (!body) {
        std::cout << "No RigidBody on the destroyable floor" << std::endl;
        return false;
    }
    for (auto& shape : collider->mShapes) shape->mGhost = dropped;
    body->SetState(dropped ? Dynamic : Solid);
    // A tile put back is at rest: kept, the speed of its last fall would
    // throw it down at once the next time.
    if (!dropped) body->mVelocity = body->mAcceleration = body->mForce = glm::vec3(0.0f);
    return true;
}
