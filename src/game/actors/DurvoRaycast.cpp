/*
 * Casts along the normalized forward each frame and passes the point filled in by CastGroup to the
 * marker; a negative distance counts as no hit and leaves the marker where it was.
 */
#include "game/actors/DurvoRaycast.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/Ray.h"

void DurvoRaycast::Update() {
    if (!mOwner) return;
    const Transform& transform = mOwner->mTransform;
    if (glm::length(transform.mForward) <= 0.0f) return;
    Ray ray(transform.mWorldPosition, glm::normalize(transform.mForward));
    glm::vec3 point(0.0f);
    const float distance = ray.CastGroup(CollisionSystem::Instance()->GetGroup(0), nullptr, &point);
    if (distance < 0.0f) return;
    if (GameObject* marker = FindObject("MyObj")) marker->mTransform.SetWorldPosition(point);
}
