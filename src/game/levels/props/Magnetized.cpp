/*
 * Pulls the parent object toward the vehicle after the vehicle has touched the owner's collider.
 * OnCollisionEnter stores the target, and until then Update returns early, so the clock starts
 * with the pull. Each update moves the parent by PullShare of the distance still left, and at a
 * share of 1 it sits on the vehicle.
 */
#include "game/levels/props/Magnetized.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/Collectible.h"
#include "game/levels/props/PropInspector.h"
#include "game/levels/props/PropJson.h"
#include "vexlorengine/core/MathUtils.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/Path3D.h"

#include <algorithm>

namespace {
// The collectible's bob starts at its top while it is pulled.
constexpr float kPulledPhase = 1.57f;
}  // namespace

void Magnetized::OnCollisionEnter(Collider* other) {
    if (!other || !other->mOwner || other->mOwner->mName != "Durvo") return;
    mTarget = other->mOwner;
    GameObject* collectible = mOwner->mParent;
    // A path left running would go on moving the collectible against the pull.
    if (Path3D* path = collectible ? collectible->GetComponent<Path3D>() : nullptr) path->mEnabled = false;
}

float Magnetized::PullShare() const {
    // Clamped: past the end the eased factor would fall again and swing
    // the collectible back past the vehicle.
    if (mTimeForGetting <= 0.0f) return 1.0f;
    const float t = std::clamp(mClock / mTimeForGetting, 0.0f, 1.0f);
    return LerpEaseInOut(0.0f, 1.0f, t);
}

void Magnetized::Update() {
    GameObject* collectible = mOwner->mParent;
    GameObject* vehicle = mTarget;
    if (!vehicle || !collectible) return;
    const float share = PullShare();
    const glm::vec3 from = collectible->mTransform.mWorldPosition;
    const glm::vec3 to = vehicle->mTransform.mWorldPosition;
    // The share applies to the current gap, not the original one: 10 units at a share of 0.5 leave
    // 5, and the next update starts from those 5.
    collectible->mTransform.SetWorldPosition(from + (to - from) * share);
    if (Collectible* pickup = collectible->GetComponent<Collectible>()) {
        // The bob's base follows the pull, so that Collectible does not work from the old height.
        pickup->mBaseHeight = collectible->mTransform.mWorldPosition.y;
        pickup->mPhase = kPulledPhase;
    }
    mClock += FrameDt();
}

void Magnetized::Edit() { PropInspector::FloatField("mTimeForGetting", mTimeForGetting); }

void Magnetized::ToJson(Json::Value& value) { value["mTimeForGetting"] = mTimeForGetting; }

void Magnetized::FromJson(Json::Value& value) {
    ReadEnemyFloat(value, "mTimeForGetting", mTimeForGetting, "Magnetized");
}
