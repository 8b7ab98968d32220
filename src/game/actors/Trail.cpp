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
    mDurvoBody = durvo->GetComponent<DurvoComponent>();
    if (mParticles) mParticles->mActive = false;
}

void Trail::Update() {
    if (!mDurvoBody || !mParticles) return;
    if (mDurvoBody->mFloorContacts != 0 && mDurvoBody->mMoving) {
        StartParticles(mParticles);
    } else {
        mParticles->mActive = false;
    }
}
