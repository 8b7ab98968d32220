/*
 * Switches the owner's particles by the vehicle's floor contacts and movement. Awake leaves mDurvo
 * unset when there is no vehicle, and Update then does nothing.
 */
#include "game/actors/Trail.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/DurvoComponent.h"
#include "game/actors/ParticleControl.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ParticleSystem.h"

void Trail::Awake() {
    GameObject* durvo = FindObject("Durvo");
    if (!durvo || !mOwner) return;
    mParticles = mOwner->GetComponent<ParticleSystem>();
    mDurvo = durvo;
    if (mParticles) mParticles->mActive = false;
}

void Trail::Update() {
    if (!mDurvo || !mParticles) return;
    const DurvoComponent* body = mDurvo->GetComponent<DurvoComponent>();
    if (body && body->mFloorContacts != 0 && body->mMoving) {
        // Repeating this while driving is harmless, since only an inactive effect is restarted.
        StartParticles(mParticles);
    } else {
        mParticles->mActive = false;
    }
}
