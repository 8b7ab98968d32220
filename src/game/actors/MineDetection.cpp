/*
 * Turns contact with a mine's blast range into one push on the vehicle. OnCollisionStay records
 * the mine and counts the contact, and Update spends the count on a rumble and a force, then
 * clears it.
 */
#include "game/actors/MineDetection.h"

#include "game/actors/DurvoComponent.h"
#include "game/actors/Mine.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/RigidBody.h"

MineDetection::RumbleFunction& MineDetection::RumbleCall() {
    static RumbleFunction sCall = SDL_GameControllerRumble;
    return sCall;
}

// The range is a child of the mine, so the mine is found through the parent. Switching the range's
// collider off makes later contacts of this blast fail the mEnabled test; the mine's next Explode
// switches it on again.
void MineDetection::OnCollisionStay(Collider* other) {
    if (!other || !other->mOwner || other->mOwner->mName != "MineRange") return;
    GameObject* mineObject = other->mOwner->mParent;
    mLastMine = mineObject ? mineObject->GetComponent<Mine>() : nullptr;
    if (!mLastMine || !mLastMine->mExploding || !other->mEnabled) return;
    ++mContacts;
    // A blast reaches the vehicle once.
    other->mEnabled = false;
    other->ClearContacts();
}

void MineDetection::Update() {
    if (mContacts <= 0) return;
    if (InputManager::Instance()->mController) Rumble();
    Collider* collider = mOwner->GetComponent<Collider>();
    RigidBody* body = mOwner->GetComponent<RigidBody>();
    DurvoComponent* durvo = mOwner->GetComponent<DurvoComponent>();
    if (!mLastMine || !mLastMine->mOwner || !collider || collider->mShapes.empty() || !body || !durvo) {
        mContacts = 0;
        return;
    }
    const glm::vec3 centre = collider->mShapes.front()->GetWorld().mCentre;
    const glm::vec3 d = centre - mLastMine->mOwner->mTransform.mWorldPosition;
    // A blast level with or below the vehicle throws it upward.
    glm::vec3 dir = d.y >= -0.3f ? glm::vec3(d.x, d.y + 15.0f, d.z) : glm::vec3(d.x, 0.8f * d.y, d.z);
    if (glm::length(dir) > 0.0f) dir = glm::normalize(dir);
    --mContacts;
    // The count is already one lower here: a single contact gives a factor of 1.0, three would
    // give 1.4.
    const float m = static_cast<float>(mContacts) * 0.2f + 1.0f;
    body->mForce += dir * durvo->mMineForce * m;
    mContacts = 0;
}

void MineDetection::Rumble() {
    // The controller the input opened and closes: opening a haptic device
    // for every blast leaked one each time.
    SDL_GameController* controller = InputManager::Instance()->mController;
    // Half of the 16-bit motor range on both motors, for 500 ms.
    const Uint16 half = 0x7FFF;
    if (controller && RumbleCall()) RumbleCall()(controller, half, half, 500);
}
