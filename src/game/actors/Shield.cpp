/*
 * Marks the owner as no longer alive when an object named "MineRange" touches it, on entry or
 * during contact, provided the Mine on that object's parent is exploding.
 */
#include "game/actors/Shield.h"

#include "game/actors/Mine.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"

void Shield::OnCollisionEnter(Collider* other) { BreakInBlast(other); }

void Shield::OnCollisionStay(Collider* other) { BreakInBlast(other); }

void Shield::BreakInBlast(Collider* other) {
    if (!other || !other->mOwner || other->mOwner->mName != "MineRange") return;
    GameObject* mineObject = other->mOwner->mParent;
    Mine* mine = mineObject ? mineObject->GetComponent<Mine>() : nullptr;
    if (mine && mine->mExploding) mOwner->mAlive = false;
}
