/*
 * Switches the owner's RigidBody to Dynamic on activation and to Solid on contact with an object
 * tagged Floor, starting particles at both moments. Awake looks the body up first, since both
 * handlers rely on mBody.
 */
#include "game/levels/props/FallingCrane.h"

#include "game/DebugLines.h"
#include "game/levels/props/PropParticles.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/RigidBody.h"

#include <iostream>

void FallingCrane::Awake() { mBody = mOwner->GetComponent<RigidBody>(); }

void FallingCrane::Activate() {
    if (mBody) {
        mBody->SetState(Dynamic);
    } else {
        std::cout << "ERROR: FallingCrane: " << mOwner->mName << " has no RigidBody and cannot fall" << std::endl;
    }
    PropParticles::Start(mOwner, "particlesCraneLeft");
    PropParticles::Start(mOwner, "particlesCraneRight");
}

void FallingCrane::OnCollisionEnter(Collider* other) {
    // Contacts with other objects leave the body's state as it is.
    if (!other || !other->mOwner || !other->mOwner->mTag.HasTag("Floor")) return;
    DebugLines::Out() << "FLORRR colliding" << std::endl;
    if (mBody) mBody->SetState(Solid);
    PropParticles::Start(mOwner, "particlesCraneBot");
    PropParticles::Start(mOwner, "particlesCraneBot2");
}
