/*
 * Passes the player's touch to the FlyingTurret on the parent object and then disables its own
 * collider; without such a parent it returns early and the trigger stays armed.
 */
#include "game/actors/FlyingEnemyActivator.h"

#include "game/actors/FlyingTurret.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"

void FlyingEnemyActivator::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner || !other->mOwner->mTag.HasTag("Player")) return;
    GameObject* parent = mOwner->mParent;
    FlyingTurret* turret = parent ? parent->GetComponent<FlyingTurret>() : nullptr;
    if (!turret) return;
    turret->WakeUp();
    // Fires once.
    if (Collider* own = mOwner->GetComponent<Collider>()) {
        own->mEnabled = false;
        own->ClearContacts();
    }
}
