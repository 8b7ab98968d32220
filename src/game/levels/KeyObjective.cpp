/*
 * Animates a key and reports each touch by the player as ObjectiveBeaten under the owner's id.
 * Initialize fixes the height the bob is measured from, Update turns the key and bobs it around
 * that height, and ShowBeaten gives the key its taken look and switches its collider off.
 */
#include "game/levels/KeyObjective.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/events/GameEvents.h"
#include "game/levels/PickupLook.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/physics/Collider.h"

#include <cmath>

void KeyObjective::Initialize() {
    mPhase = 0.0f;
    mBaseHeight = mOwner->mTransform.mPosition.y + 0.5f * mOwner->mTransform.mScale.y;
}

void KeyObjective::Awake() { mSound = FindChildComponent<SoundSource>(mOwner, "CollectSound"); }

void KeyObjective::Update() {
    const float dt = FrameDt();
    Transform& transform = mOwner->mTransform;
    transform.Rotate(glm::radians(PickupLook::kTurnDegreesPerSecond * dt), glm::vec3(0.0f, 1.0f, 0.0f));
    // The phase grows in seconds, so one full bob takes 2 * pi, about 6.28 s.
    mPhase += dt;
    transform.mPosition.y = mBaseHeight + PickupLook::kBobAmplitude * std::sin(mPhase);
    transform.Update();
}

void KeyObjective::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner || !other->mOwner->mTag.HasTag("Player")) return;
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) {
        // Checked before the model is hidden, so later touches stay silent.
        if (mSound && model->mVisible) mSound->PlaySound();
        model->mVisible = false;
    }
    EventDispatcher::Instance()->Trigger(ObjectiveBeaten(mOwner->mId));
}

void KeyObjective::ShowBeaten() {
    PickupLook::ApplyTakenLook(mOwner);
    PickupLook::SwitchOffCollider(mOwner->GetComponent<Collider>());
}
