/*
 * Holds a collectible dormant until its dropper throws it, then hands it over to Collectible when
 * it lands. Awake switches off the pick-up, its collider and its magnet; Drop turns the collider
 * and the magnet back on and launches the body; the first contact with a floor enables the
 * pick-up, stops the body and disables this component.
 */
#include "game/levels/DroppedCollectible.h"

#include "game/levels/Collectible.h"
#include "game/levels/PickupLook.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/RigidBody.h"

void DroppedCollectible::SetDropper(GameObject* dropper) {
    mDropper = dropper;
    mDropperId = dropper ? dropper->mId : 0;
}

void DroppedCollectible::Awake() {
    // Awake is called by hand before disabling, so the pick-up is already set up when the landing
    // enables it.
    if (Collectible* collectible = mOwner->GetComponent<Collectible>()) {
        collectible->Awake();
        collectible->mEnabled = false;
    }
    if (Collider* collider = mOwner->GetComponent<Collider>()) {
        PickupLook::SwitchOffCollider(collider);
        RigidBody* body = mOwner->GetComponent<RigidBody>();
        CollisionSystem::Instance()->ChangeGroup(collider, kCarriedGroup, body ? body->mState : Solid);
    }
    SetMagnetize(false);
}

void DroppedCollectible::SetMagnetize(bool on) {
    GameObject* magnetize = mOwner->FindChildByName("CollectedMagnetize");
    Collider* collider = magnetize ? magnetize->GetComponent<Collider>() : nullptr;
    if (!collider) return;
    if (on) {
        collider->mEnabled = true;
    } else {
        PickupLook::SwitchOffCollider(collider);
    }
}

void DroppedCollectible::Drop(const glm::vec3& position) {
    if (position.x != 0.0f || position.y != 0.0f || position.z != 0.0f) {
        mOwner->mTransform.mPosition = position;
        mOwner->mTransform.Update();
    }
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) model->mVisible = true;
    if (RigidBody* body = mOwner->GetComponent<RigidBody>()) {
        body->SetState(Dynamic);
        // Drawn one by one: argument order is unspecified.
        const float x = PickupLook::Unit() * 700.0f - 350.0f;
        // The throw goes mostly upward: a Unit of 0.5 gives y = 0.5 * 300 + 1000 = 1150, and 0 on
        // x and z.
        const float y = PickupLook::Unit() * 300.0f + 1000.0f;
        const float z = PickupLook::Unit() * 700.0f - 350.0f;
        body->mForce += glm::vec3(x, y, z);
    }
    if (Collider* collider = mOwner->GetComponent<Collider>()) collider->mEnabled = true;
    SetMagnetize(true);
}

void DroppedCollectible::OnCollisionEnter(Collider* other) {
    // Collision calls reach disabled components too: land only once.
    if (!mEnabled || !other || !other->mOwner || !other->mOwner->mTag.HasTag("Floor")) return;
    if (Collectible* collectible = mOwner->GetComponent<Collectible>()) {
        collectible->mEnabled = true;
        // The base height is taken from the landing place, since the throw has moved the drop: a y
        // of 1 with a scale of 2 gives 1 + 0.5 * 2 = 2.
        collectible->mBaseHeight = mOwner->mTransform.mPosition.y + 0.5f * mOwner->mTransform.mScale.y;
        collectible->mPhase = 1.57f;
    }
    if (RigidBody* body = mOwner->GetComponent<RigidBody>()) body->SetState(Solid);
    mEnabled = false;
}
