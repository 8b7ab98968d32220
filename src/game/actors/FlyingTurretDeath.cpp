/*
 * Plays the explosion and hides the four models on entry, then waits in the state before calling
 * the enemy's Die. The object has to last through that wait because the explosion is one of its
 * own descendants.
 */
#include "game/actors/FlyingTurretDeath.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/Enemy.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"

void FlyingTurretDeath::OnEnter() {
    mDead = false;
    GameObject* owner = mTurret->mOwner;
    if (ParticleSystem* explosion = FindChildComponent<ParticleSystem>(owner, "Explosion")) {
        // Particles left over from an earlier death are cleared before the system is switched on.
        explosion->KillAllParticles();
        explosion->mEnabled = true;
        explosion->mActive = true;
    }
    HideModel(owner);
    HideModel(owner->FindChildByName("TurretCannon"));
    GameObject* helmet = owner->FindChildByName("Helmet");
    HideModel(helmet);
    if (helmet) HideModel(helmet->FindChildByName("Helix"));
}

void FlyingTurretDeath::OnUpdate() {
    // Die once: a pooled turret stays in this state until it is woken again.
    if (mDead || mTimeInState < kDeathTime) return;
    mDead = true;
    mTurret->Die();
}

void FlyingTurretDeath::OnExit() {
    if (ParticleSystem* explosion = FindChildComponent<ParticleSystem>(mTurret->mOwner, "Explosion")) {
        explosion->mEnabled = false;
    }
}

void FlyingTurretDeath::HideModel(GameObject* object) {
    // Null is accepted, so a turret lacking one of the named descendants still dies normally.
    if (!object) return;
    if (ModelRenderer* model = object->GetComponent<ModelRenderer>()) model->mVisible = false;
}
