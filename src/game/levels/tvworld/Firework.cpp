/*
 * Runs a two-phase loop on one shared timer: a rise that ends in a burst, then a hidden wait that
 * ends in a restart. The touch only sets the enabled flag, so touching it again does not restart a
 * cycle under way.
 */
#include "game/levels/tvworld/Firework.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/physics/Collider.h"

void Firework::Awake() {
    mEnabled = false;
    mRising = true;
    mStartHeight = mOwner->mTransform.mPosition.y;
    mTimer = 0.0f;
}

void Firework::OnCollisionEnter(Collider* other) {
    if (other && other->mOwner && other->mOwner->mName == "Durvo") mEnabled = true;
}

void Firework::Update() {
    mTimer += FrameDt();
    if (mRising) {
        Rise();
    } else if (mTimer > kWaitTime) {
        StartAgain();
    }
}

// Eases out: s * (2 - s) climbs quickly and flattens at the top. After 0.75 s, s is 0.5 and the
// rocket is already 112.5 of its 150 units up.
void Firework::Rise() {
    const float s = mTimer / kRiseTime;
    SetHeight(mStartHeight + kRiseHeight * s * (2.0f - s));
    if (mTimer > kRiseTime) Burst();
}

void Firework::Burst() {
    mRising = false;
    mTimer = 0.0f;
    ShowModel(false);
    if (ParticleSystem* sparks = FindChildComponent<ParticleSystem>(mOwner, "Particles")) sparks->KillAllParticles();
}

void Firework::StartAgain() {
    mRising = true;
    mTimer = 0.0f;
    ShowModel(true);
    SetHeight(mStartHeight);
}

void Firework::SetHeight(float y) {
    Transform& transform = mOwner->mTransform;
    transform.mPosition.y = y;
    transform.Update();
}

void Firework::ShowModel(bool shown) {
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) model->mVisible = shown;
}
