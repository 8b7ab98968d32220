/*
 * Keeps a level's exit hidden until a showcase event carries its object's name, then reveals it
 * and sets the vehicle down at a configured spot. Awake finds the parts and hides them; two events
 * do the rest. The showcase has to come first, because it sets the mShown flag that the block
 * event checks before it opens the collider.
 */
#include "game/levels/minigame/MinigamePortal.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/PickupLook.h"
#include "game/levels/minigame/MinigameJson.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/RigidBody.h"

#include <imgui.h>

MinigamePortal::MinigamePortal() {
    korb::Listen(this, mHandlers, &MinigamePortal::OnCameraShowcaseEvent);
    korb::Listen(this, mHandlers, &MinigamePortal::OnDurvoBlockEvent);
}

MinigamePortal::~MinigamePortal() {
    korb::StopListening<CameraShowcaseEvent>(this);
    korb::StopListening<DurvoBlockEvent>(this);
}

void MinigamePortal::Awake() {
    mVehicle = FindObject("Durvo");
    mModel = mOwner->GetComponent<ModelRenderer>();
    mCollider = mOwner->GetComponent<Collider>();
    mParticles = FindChildComponent<ParticleSystem>(mOwner, "Particles");
    SetShown(false);
    // SetShown changes only what is seen, so the collider is closed separately and waits for
    // OnDurvoBlockEvent.
    PickupLook::SwitchOffCollider(mCollider);
}

void MinigamePortal::SetShown(bool shown) {
    mShown = shown;
    if (mModel) mModel->mVisible = shown;
    if (mParticles) {
        mParticles->mVisible = shown;
        mParticles->mActive = shown;
    }
}

void MinigamePortal::OnCameraShowcaseEvent(const CameraShowcaseEvent& event) {
    // MinigameTimer sends the name "FinalPortal" after a time-up, so the object needs exactly that
    // name to answer it.
    if (!mOwner || event.mName != mOwner->mName) return;
    SetShown(true);
    PlaceVehicle();
}

void MinigamePortal::PlaceVehicle() const {
    if (!mVehicle) return;
    mVehicle->mTransform.SetWorldPosition(mFinalPosition);
    // Parents are turned before their children: a world rotation given to the turret or cannon
    // first would be lost when the part above it turned.
    mVehicle->mTransform.SetWorldRotationEuler(glm::vec3(0.0f));
    // Put down at rest: the speed it had when the game ended would carry it
    // on from its place before the portal while the showcase holds it.
    if (auto* body = mVehicle->GetComponent<RigidBody>()) {
        body->mVelocity = glm::vec3(0.0f);
        body->mForce = glm::vec3(0.0f);
    }
    GameObject* turret = mVehicle->FindChildByName("DurvoTurret");
    if (!turret) return;
    turret->mTransform.SetWorldRotationEuler(glm::vec3(0.0f));
    if (GameObject* cannon = turret->FindChildByName("DurvoCannon")) {
        cannon->mTransform.SetWorldRotationEuler(glm::vec3(0.0f));
    }
}

void MinigamePortal::OnDurvoBlockEvent(const DurvoBlockEvent& event) {
    // An unblock before the showcase, such as one at the end of an intro, finds mShown false and
    // leaves the portal closed.
    if (!event.mBlock && mShown && mCollider) mCollider->mEnabled = true;
}

void MinigamePortal::Edit() { ImGui::InputFloat3("Final Durvo Position", &mFinalPosition.x); }

void MinigamePortal::ToJson(Json::Value& value) { JsonWriteVec3(mFinalPosition, value["mFinalPosition"]); }

void MinigamePortal::FromJson(Json::Value& value) {
    ReadSettingVec3(value, "mFinalPosition", mFinalPosition, "MinigamePortal");
}
