/*
 * Links a state to its turret's transform at construction and tests sight by the name of the
 * object the aim ray meets.
 */
#include "game/actors/TurretState.h"

#include "game/actors/Turret.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"

TurretState::TurretState(const std::string& name, Turret* turret) : State(name), mTurret(turret) {
    if (!turret || !turret->mOwner) return;
    mTransform = &turret->mOwner->mTransform;
}

// Two parabolas meet at t = 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
float TurretState::Ease(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    const float u = 1.0f - t;
    return 1.0f - 2.0f * u * u;
}

bool TurretState::AimRayHitsVehicle(glm::vec3& hitPoint, bool& hitAnything) const {
    Collider* hit = nullptr;
    const float distance = Raycast(mTurret->mAimRay, &hit, &hitPoint);
    // A negative distance counts as a miss.
    hitAnything = distance >= 0.0f && hit;
    if (!hitAnything || !hit->mOwner) return false;
    const std::string& name = hit->mOwner->mName;
    return name == "Durvo" || name == "DurvoCollider";
}
