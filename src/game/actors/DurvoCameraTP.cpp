/*
 * Each frame puts the camera at a set offset behind the turret, shifts its height with the
 * cannon's aim, pulls it in when something stands in between, and turns it to the crosshair. The
 * two steps in Update must keep their order: PlaceBehindTurret writes the position that
 * ResolveCameraCollision then reads back, corrects and aims. The event handlers only set flags,
 * which Update reads to follow, hold still or watch the turret. The collision callbacks reuse the
 * first step alone.
 */
#include "game/actors/DurvoCameraTP.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/Intersection.h"
#include "vexlorengine/physics/Ray.h"
#include <algorithm>
#include <imgui.h>
#include <string>

namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// Radii of the spheres that push the camera out of a hit floor shape.
const float kAabbPushRadius = 10.0f;
const float kObbPushRadius = 0.5f;
const float kSpherePushMargin = 0.5f;
// How far in front of a wall the camera stops.
const float kWallMargin = 0.5f;

}  // namespace

DurvoCameraTP::DurvoCameraTP() {
    korb::Listen(this, mHandlers, &DurvoCameraTP::OnDurvoBlockEvent);
    korb::Listen(this, mHandlers, &DurvoCameraTP::OnDurvoLimitDeathEvent);
}

// Drops each event type the constructor registered; the two lists have to stay the same.
DurvoCameraTP::~DurvoCameraTP() {
    korb::StopListening<DurvoBlockEvent>(this);
    korb::StopListening<DurvoLimitDeathEvent>(this);
}

void DurvoCameraTP::Initialize() { mFollowWhenBlocked = false; }

void DurvoCameraTP::Awake() {
    mTurret = FindObject("DurvoTurret");
    mCannon = FindObject("DurvoCannon");
    mCross = FindObject("Cross");
}

void DurvoCameraTP::Update() {
    if (!mOwner || !HasTargets()) return;
    if (!mBlocked || mFollowWhenBlocked) {
        PlaceBehindTurret();
        ResolveCameraCollision();
    } else if (mLimitDeath) {
        mOwner->mTransform.LookAtInverse(mTurret->mTransform.mWorldPosition, kUp);
    }
}

// Writes the position from scratch, so last frame's height shift does not pile up. With the turret
// at (0, 1, 0), forward (0, 0, 1), mPosOffset 8 and mHeightOffset 3, the camera goes to (0, 4,
// -8).
void DurvoCameraTP::PlaceBehindTurret() {
    if (!mOwner || !mTurret) return;
    const Transform& turret = mTurret->mTransform;
    const glm::vec3 t = turret.mWorldPosition;
    const glm::vec3 f = turret.mForward;
    mOwner->mTransform.SetWorldPosition(
        glm::vec3(t.x - mPosOffset * f.x, t.y - mPosOffset * f.y + mHeightOffset, t.z - mPosOffset * f.z));
}

// Shifts the height PlaceBehindTurret just wrote by the gap between cannon and crosshair. With the
// cannon at 2, the crosshair at 8 and a ratio of 3, h changes by (2 - 8) / 3 = -2, so aiming up
// lowers the camera.
glm::vec3 DurvoCameraTP::WantedPosition() const {
    const glm::vec3 local = mOwner->mTransform.mPosition;
    float h = local.y;
    // A ratio of 0 (a file without it) would put the camera at infinity.
    if (mHeighChangeRatio != 0.0f) {
        h += (mCannon->mTransform.mWorldPosition.y - mCross->mTransform.mPosition.y) / mHeighChangeRatio;
    }
    return glm::vec3(local.x, h, local.z);
}

CollisionGroup* DurvoCameraTP::FindGroup(const char* name) {
    CollisionSystem* collisions = CollisionSystem::Instance();
    for (CollisionGroup& group : collisions->mGroups) {
        if (group.mName == name) return &group;
    }
    return nullptr;
}

// The nearest floor, wall or camera stop between the turret and where the
// camera wants to be. Testing the floors alone put the camera inside walls,
// televisions and the like, and the picture showed their insides.
DurvoCameraTP::Blocker DurvoCameraTP::NearestBlocker(const Ray& ray, float length) {
    Blocker nearest;
    for (const char* name : {"Floor", "Walls", "Camera"}) {
        Collider* hit = nullptr;
        glm::vec3 point(0.0f);
        const float distance = ray.CastGroup(FindGroup(name), &hit, &point);
        if (!hit || distance < 0.0f || distance >= length) continue;
        // A wall at 4 replaces a floor at 6; on a tie the group tested first stays, so the floor
        // wins.
        if (nearest.mCollider && distance >= nearest.mDistance) continue;
        nearest = Blocker{hit, point, distance, std::string(name) == "Floor"};
    }
    return nearest;
}

void DurvoCameraTP::ResolveCameraCollision() {
    if (!mOwner || !HasTargets()) return;
    Transform& camera = mOwner->mTransform;
    const glm::vec3 wanted = WantedPosition();
    const glm::vec3 origin = mTurret->mTransform.mWorldPosition;
    const glm::vec3 toWanted = wanted - origin;
    const float t = glm::length(toWanted);

    Blocker blocker;
    // A wanted position right on the turret would divide by zero here; the blocker then stays
    // empty and the camera goes to wanted.
    if (t > 0.0f) blocker = NearestBlocker(Ray(origin, toWanted / t), t);
    if (!blocker.mCollider) {
        camera.mPosition = wanted;
        camera.Update();
    } else if (blocker.mFloor) {
        camera.mPosition = blocker.mPoint;
        camera.Update();
        PushOutOfShapes(*blocker.mCollider, blocker.mPoint);
    } else {
        // In front of the wall, on the turret's side, clear of the near plane.
        const float back = std::min(kWallMargin, blocker.mDistance);
        // With a hit at 4 the camera stops 3.5 from the turret; at 0.2 back is 0.2 too, so it
        // stops at the turret and does not pass behind it.
        camera.mPosition = blocker.mPoint - (toWanted / t) * back;
        camera.Update();
    }
    // Comes last, since the view direction depends on the position chosen above.
    camera.LookAtInverse(mCross->mTransform.mPosition, kUp);
}

// Tests the hit point, not the camera, and moves the camera along the contact normal by the
// penetration. It stops at the first shape that overlaps, so the pushes of several shapes do not
// add up.
void DurvoCameraTP::PushOutOfShapes(const Collider& hit, const glm::vec3& point) {
    Transform& camera = mOwner->mTransform;
    for (const auto& shape : hit.mShapes) {
        const ShapeWorld world = shape->GetWorld();
        CollisionContact contact;
        bool overlap = false;
        if (shape->mColType == AABB) {
            overlap = SphereVsAabb(world.mCentre, world.mSize, point, kAabbPushRadius, &contact);
        } else if (shape->mColType == OBB) {
            overlap = SphereVsObb(world.mCentre, world.mSize, world.mAxes, point, kObbPushRadius, &contact);
        } else if (shape->mColType == SPHERE) {
            const glm::vec3 away = point - world.mCentre;
            const float reach = world.mRadius + kSpherePushMargin;
            const float length = glm::length(away);
            if (length < reach) {
                overlap = true;
                // A point on the surface of a sphere of radius 3 has reach 3.5 and is pushed 0.5;
                // one at the exact centre has no direction, so it goes up.
                contact.mNormal = length > 0.0f ? away / length : kUp;
                contact.mPenetration = reach - length;
            }
        }
        if (!overlap) continue;
        camera.mPosition += contact.mNormal * contact.mPenetration;
        camera.Update();
        return;
    }
}

void DurvoCameraTP::OnCollisionEnter(Collider* other) {
    (void)other;
    PlaceBehindTurret();
}

void DurvoCameraTP::OnCollisionStay(Collider* other) {
    (void)other;
    PlaceBehindTurret();
}

void DurvoCameraTP::OnDurvoBlockEvent(const DurvoBlockEvent& event) { mBlocked = event.mBlock; }

void DurvoCameraTP::OnDurvoLimitDeathEvent(const DurvoLimitDeathEvent& event) {
    (void)event;
    mLimitDeath = true;
}

void DurvoCameraTP::ToJson(Json::Value& value) {
    value["mHeightOffset"] = mHeightOffset;
    value["mHeighChangeRatio"] = mHeighChangeRatio;
    value["mPosOffset"] = mPosOffset;
}

void DurvoCameraTP::FromJson(Json::Value& value) {
    // A missing key reads as 0, so such a file replaces the current value as well.
    mHeightOffset = value["mHeightOffset"].asFloat();
    mHeighChangeRatio = value["mHeighChangeRatio"].asFloat();
    mPosOffset = value["mPosOffset"].asFloat();
}

void DurvoCameraTP::Edit() {
    ImGui::InputFloat("Height Offset", &mHeightOffset, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Heigh Change Ratio", &mHeighChangeRatio, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Pos Offset", &mPosOffset, 0.0f, 0.0f, "%.3f");
}
