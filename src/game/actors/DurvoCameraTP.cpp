/*
 * Places the camera in two steps each frame: first straight behind the turret, then corrected for
 * the cannon's aim and for floors in between. The second step reads the position that the first
 * one wrote, so their order matters. Events set the flags that choose between following, standing
 * still and only watching the turret. The turret, cannon and crosshair are looked up by name in
 * Awake, and without all three Update does nothing.
 */
#include "game/actors/DurvoCameraTP.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionSystem.h"
#include "vexlorengine/physics/Intersection.h"
#include "vexlorengine/physics/Ray.h"
#include <imgui.h>

namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// Radii of the spheres that push the camera out of a hit floor shape.
const float kAabbPushRadius = 10.0f;
const float kObbPushRadius = 0.5f;
const float kSpherePushMargin = 0.5f;

}  // namespace

// Each Listen here needs its StopListening in the destructor, or the dispatcher would keep a
// listener that no longer exists.
DurvoCameraTP::DurvoCameraTP() {
    korb::Listen(this, mHandlers, &DurvoCameraTP::OnDurvoBlockEvent);
    korb::Listen(this, mHandlers, &DurvoCameraTP::OnDurvoLimitDeathEvent);
}

DurvoCameraTP::~DurvoCameraTP() {
    korb::StopListening<DurvoBlockEvent>(this);
    korb::StopListening<DurvoLimitDeathEvent>(this);
}

// This flag is not stored in JSON, so code that wants the camera to follow during a block must set
// it after this call.
void DurvoCameraTP::Initialize() { mFollowWhenBlocked = false; }

void DurvoCameraTP::Awake() {
    mTurret = FindObject("DurvoTurret");
    mCannon = FindObject("DurvoCannon");
    mCross = FindObject("Cross");
}

void DurvoCameraTP::Update() {
    if (!mOwner || !HasTargets()) return;
    if (!mBlocked || mFollowWhenBlocked) {
        // Resets the position every frame. Without it the height change in WantedPosition would be
        // added again and again.
        PlaceBehindTurret();
        ResolveCameraCollision();
    } else if (mLimitDeath) {
        mOwner->mTransform.LookAtInverse(mTurret->mTransform.mWorldPosition, kUp);
    }
}

void DurvoCameraTP::PlaceBehindTurret() {
    if (!mOwner || !mTurret) return;
    const Transform& turret = mTurret->mTransform;
    const glm::vec3 t = turret.mWorldPosition;
    const glm::vec3 f = turret.mForward;
    // A turret at (0, 2, 0) facing (0, 0, 1), with mPosOffset 10 and mHeightOffset 4, puts the
    // camera at (0, 6, -10).
    mOwner->mTransform.SetWorldPosition(
        glm::vec3(t.x - mPosOffset * f.x, t.y - mPosOffset * f.y + mHeightOffset, t.z - mPosOffset * f.z));
}

glm::vec3 DurvoCameraTP::WantedPosition() const {
    const glm::vec3 local = mOwner->mTransform.mPosition;
    float h = local.y;
    // A ratio of 0 (a file without it) would put the camera at infinity.
    if (mHeighChangeRatio != 0.0f) {
        // A cannon at height 5, a crosshair at height 1 and a ratio of 2 raise the camera by 2; a
        // crosshair above the cannon lowers it. A larger ratio weakens the effect.
        h += (mCannon->mTransform.mWorldPosition.y - mCross->mTransform.mPosition.y) / mHeighChangeRatio;
    }
    return glm::vec3(local.x, h, local.z);
}

// Finds the group by name on each call. Without a "Floor" group the result is null, and the camera
// takes its wanted place untested.
CollisionGroup* DurvoCameraTP::FloorGroup() {
    CollisionSystem* collisions = CollisionSystem::Instance();
    for (CollisionGroup& group : collisions->mGroups) {
        if (group.mName == "Floor") return &group;
    }
    return nullptr;
}

void DurvoCameraTP::ResolveCameraCollision() {
    if (!mOwner || !HasTargets()) return;
    Transform& camera = mOwner->mTransform;
    const glm::vec3 wanted = WantedPosition();
    const glm::vec3 origin = mTurret->mTransform.mWorldPosition;
    const glm::vec3 toWanted = wanted - origin;
    const float t = glm::length(toWanted);

    Collider* hit = nullptr;
    glm::vec3 point(0.0f);
    float distance = -1.0f;
    CollisionGroup* floor = FloorGroup();
    // The length must be above zero because the direction is divided by it.
    if (floor && t > 0.0f) {
        Ray ray(origin, toWanted / t);
        distance = ray.CastGroup(floor, &hit, &point);
    }
    // A negative distance means no hit. A floor at or beyond the wanted place does not block the
    // view and is ignored as well.
    if (distance < 0.0f || distance >= t || !hit) {
        camera.mPosition = wanted;
        camera.Update();
    } else {
        camera.mPosition = point;
        camera.Update();
        // The hit point lies on the floor's surface, so the camera is moved off it.
        PushOutOfShapes(*hit, point);
    }
    // Done last, since the direction to the crosshair depends on the final position.
    camera.LookAtInverse(mCross->mTransform.mPosition, kUp);
}

void DurvoCameraTP::PushOutOfShapes(const Collider& hit, const glm::vec3& point) {
    Transform& camera = mOwner->mTransform;
    // Only the first overlapping shape moves the camera; the return below skips the others.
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
            // For a sphere of radius 2 the reach is 2.5, so a point on its surface is pushed out
            // by 0.5.
            const float reach = world.mRadius + kSpherePushMargin;
            const float length = glm::length(away);
            if (length < reach) {
                overlap = true;
                // A point exactly at the centre has no outward direction, so it is pushed up.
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
    // Contact puts the camera back at the plain place behind the turret, without the height change
    // or the floor test.
    PlaceBehindTurret();
}

void DurvoCameraTP::OnCollisionStay(Collider* other) {
    (void)other;
    PlaceBehindTurret();
}

// The event carries the new state, so the same handler freezes and frees the camera.
void DurvoCameraTP::OnDurvoBlockEvent(const DurvoBlockEvent& event) { mBlocked = event.mBlock; }

void DurvoCameraTP::OnDurvoLimitDeathEvent(const DurvoLimitDeathEvent& event) {
    (void)event;
    // Has an effect only while the camera is blocked and not following, as Update tests it last.
    // Nothing in this class clears it.
    mLimitDeath = true;
}

void DurvoCameraTP::ToJson(Json::Value& value) {
    value["mHeightOffset"] = mHeightOffset;
    value["mHeighChangeRatio"] = mHeighChangeRatio;
    value["mPosOffset"] = mPosOffset;
}

void DurvoCameraTP::FromJson(Json::Value& value) {
    // A key missing from the file reads as 0; for the ratio that switches the height change off.
    mHeightOffset = value["mHeightOffset"].asFloat();
    mHeighChangeRatio = value["mHeighChangeRatio"].asFloat();
    mPosOffset = value["mPosOffset"].asFloat();
}

void DurvoCameraTP::Edit() {
    ImGui::InputFloat("Height Offset", &mHeightOffset, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Heigh Change Ratio", &mHeighChangeRatio, 0.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Pos Offset", &mPosOffset, 0.0f, 0.0f, "%.3f");
}
