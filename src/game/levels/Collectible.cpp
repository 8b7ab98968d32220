/*
 * Animates a pick-up and handles its single collection. Initialize fixes the height that Update
 * bobs around, and a touch by an object tagged Player starts the effects, heals and reports. The
 * object itself stays in place, hidden and without its collider, so the sound and particles on its
 * children can play on.
 */
#include "game/levels/Collectible.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/events/GameEvents.h"
#include "game/levels/DroppedCollectible.h"
#include "game/levels/PickupLook.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/Path3D.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

void Collectible::Initialize() {
    mPhase = 0.0f;
    // Half the world scale lifts the centre of the bob: at y 2 and scale 1 it is 2.5.
    mBaseHeight = mOwner->mTransform.mWorldPosition.y + 0.5f * mOwner->mTransform.mWorldScale.y;
}

void Collectible::Awake() {
    mOwner->mTransform.RotateWorldAxis(PickupLook::Unit() * 2.0f * glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    mSound = FindChildComponent<SoundSource>(mOwner, "CollectSound");
    mPath = mOwner->GetComponent<Path3D>();
}

void Collectible::Update() {
    if (mPath) mPath->FollowLoop();
    const float dt = FrameDt();
    Transform& transform = mOwner->mTransform;
    transform.Rotate(glm::radians(PickupLook::kTurnDegreesPerSecond * dt), glm::vec3(0.0f, 1.0f, 0.0f));
    mPhase += dt;
    // Only x and z are kept, so a path can't change the height. The phase grows by 1 per second,
    // which makes one bob last about 6.3 s.
    transform.mPosition = glm::vec3(transform.mWorldPosition.x, mBaseHeight + PickupLook::kBobAmplitude * std::sin(mPhase),
                                    transform.mWorldPosition.z);
    transform.Update();
}

void Collectible::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner || !other->mOwner->mTag.HasTag("Player")) return;
    StartParticles();
    if (mSound) mSound->PlaySound();
    if (ModelRenderer* model = mOwner->GetComponent<ModelRenderer>()) model->mVisible = false;
    // With the collider off, a second touch can't heal or report again.
    PickupLook::SwitchOffCollider(mOwner->GetComponent<Collider>());
    EventDispatcher::Instance()->Trigger(IncreaseDurvoLifeEvent(1.5f));
    Report();
}

void Collectible::StartParticles() {
    ParticleSystem* particles = FindChildComponent<ParticleSystem>(mOwner, "CollectedParticles");
    if (!particles || particles->mActive) return;
    particles->mActive = true;
    particles->mEnabled = true;
    // Clears particles left from before, so the burst starts empty.
    particles->KillAllParticles();
}

void Collectible::Report() {
    DroppedCollectible* dropped = mOwner->GetComponent<DroppedCollectible>();
    if (!dropped) {
        EventDispatcher::Instance()->Trigger(CollectibleTaken(mOwner->mId));
        return;
    }
    // A drop is reported under its dropper's id, not its own; when mDropper is empty, nothing is
    // sent.
    if (dropped->mDropper) EventDispatcher::Instance()->Trigger(DecorativeDestroyed(dropped->mDropperId));
}

void Collectible::ShowTaken() {
    // The blackboard level hides taken screws instead of greying them.
    PickupLook::ApplyTakenLook(mOwner, GlobalSettings::Instance()->mCurrentLevel.mName == "Blackboard");
    // No event is sent and no life given here, so a pick-up from an earlier visit isn't counted
    // twice.
    PickupLook::SwitchOffCollider(mOwner->GetComponent<Collider>());
    GameObject* magnetize = mOwner->FindChildByName("CollectedMagnetize");
    // This child has a collider of its own, which would otherwise go on reacting to the player.
    if (magnetize) PickupLook::SwitchOffCollider(magnetize->GetComponent<Collider>());
}
