#include "vexlorengine/physics/ColliderShape.h"

#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/LineRenderer.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/Intersection.h"

#include <glm/geometric.hpp>
#include <imgui.h>

#include <initializer_list>
#include <string>

namespace {

const glm::vec3 kX{1.0f, 0.0f, 0.0f};
const glm::vec3 kY{0.0f, 1.0f, 0.0f};
const glm::vec3 kZ{0.0f, 0.0f, 1.0f};

bool Flipped(bool hit, CollisionContact* contact) {
    if (hit && contact) contact->mNormal = -contact->mNormal;
    return hit;
}

}  // namespace

const std::map<int, std::string>& ColliderTypeNames() {
    static const std::map<int, std::string> names = {{AABB, "AABB"}, {OBB, "OBB"}, {SPHERE, "SPHERE"}};
    return names;
}

OwnerPose PoseOf(const Transform& transform) {
    OwnerPose pose;
    pose.mWorldPosition = transform.mWorldPosition;
    pose.mLocalScale = transform.mScale;
    pose.mWorldScale = transform.mWorldScale;
    pose.mRight = transform.mRight;
    pose.mUp = transform.mUp;
    pose.mForward = transform.mForward;
    pose.mRotationMatrix = transform.mRotationMatrix;
    return pose;
}

ColliderShape::ColliderShape() : mShapeId(Random::Next15()) {}

OwnerPose ColliderShape::GetOwnerPose() const {
    if (!mCollider || !mCollider->mOwner) return OwnerPose();
    return PoseOf(mCollider->mOwner->mTransform);
}

ShapeWorld ColliderShape::GetWorld(const OwnerPose& owner) const {
    ShapeWorld world;
    if (mLevelShape) {
        world.mCentre = mRelativePos;
        world.mSize = mScale;
        world.mRadius = mScale.x;
        world.mAxes[0] = mRight;
        world.mAxes[1] = mUp;
        world.mAxes[2] = mForward;
        return world;
    }
    world.mCentre = owner.mWorldPosition + mRelativePos;
    world.mSize = mScale * owner.mLocalScale;
    world.mRadius = mScale.x * owner.mLocalScale.x;
    if (mColType == OBB) {
        world.mAxes[0] = owner.mRight;
        world.mAxes[1] = owner.mUp;
        world.mAxes[2] = owner.mForward;
    }
    return world;
}

bool ColliderShape::Intersects(const ColliderShape& other, CollisionContact* contact) const {
    return Intersects(GetOwnerPose(), other, other.GetOwnerPose(), contact);
}

bool ColliderShape::Intersects(const OwnerPose& ownPose, const ColliderShape& other, const OwnerPose& otherPose,
                               CollisionContact* contact) const {
    const ShapeWorld a = GetWorld(ownPose);
    const ShapeWorld b = other.GetWorld(otherPose);
    const bool hit = IntersectsShape(a, ownPose, other, b, otherPose, contact);
    // Coincident centres give no direction; each test falls back to up, but
    // that is up for the box in the box/sphere tests and would come out
    // turned round here, pushing this shape down into the other.
    if (hit && contact && a.mCentre == b.mCentre) contact->mNormal = kY;
    return hit;
}

bool ColliderShape::IntersectsShape(const ShapeWorld& a, const OwnerPose& ownPose, const ColliderShape& other,
                                    const ShapeWorld& b, const OwnerPose& otherPose,
                                    CollisionContact* contact) const {
    // Every normal leaves here pointing from other toward this shape, which
    // is the direction the collision pass pushes this shape's body. The
    // box/sphere tests measure from the box, so they are turned round when
    // this shape is the box.
    switch (mColType) {
    case AABB:
        switch (other.mColType) {
        case AABB: return IntersectsAabbAabb(ownPose, other, otherPose, contact);
        case OBB: return AabbVsObb(a.mCentre, a.mSize, b.mCentre, b.mSize, b.mAxes, contact);
        case SPHERE: return Flipped(SphereVsAabb(a.mCentre, a.mSize, b.mCentre, b.mRadius, contact), contact);
        default: return false;
        }
    case OBB:
        switch (other.mColType) {
        case AABB: return Flipped(AabbVsObb(b.mCentre, b.mSize, a.mCentre, a.mSize, a.mAxes, contact), contact);
        case OBB: return IntersectsObbObb(ownPose, other, otherPose, contact);
        case SPHERE:
            return Flipped(SphereVsObb(a.mCentre, a.mSize, a.mAxes, b.mCentre, b.mRadius, contact), contact);
        default: return false;
        }
    case SPHERE:
        switch (other.mColType) {
        case AABB: return SphereVsAabb(b.mCentre, b.mSize, a.mCentre, a.mRadius, contact);
        case OBB: return SphereVsObb(b.mCentre, b.mSize, b.mAxes, a.mCentre, a.mRadius, contact);
        case SPHERE: return SphereVsSphere(a.mCentre, a.mRadius, b.mCentre, b.mRadius, contact);
        default: return false;
        }
    default:
        return false;
    }
}

bool ColliderShape::IntersectsAabbAabb(const OwnerPose& ownPose, const ColliderShape& other,
                                       const OwnerPose& otherPose, CollisionContact* contact) const {
    const ShapeWorld a = GetWorld(ownPose);
    const ShapeWorld b = other.GetWorld(otherPose);
    return AabbVsAabb(a.mCentre, a.mSize, b.mCentre, b.mSize, contact);
}

bool ColliderShape::IntersectsObbObb(const OwnerPose& ownPose, const ColliderShape& other,
                                     const OwnerPose& otherPose, CollisionContact* contact) const {
    const ShapeWorld a = GetWorld(ownPose);
    const ShapeWorld b = other.GetWorld(otherPose);
    if (!ObbVsObb(a.mCentre, a.mSize, a.mAxes, b.mCentre, b.mSize, b.mAxes, contact)) return false;
    if (contact) contact->mNormal = ObbObbNormal(ownPose, other, otherPose);
    return true;
}

// The normal of two oriented boxes is chosen from the owners' positions and
// B's owner's world scale, not from the overlap itself; levels were laid out
// against this rule, so it is kept as it is. Only a level shape's normal has
// its x mirrored (level meshes rely on it): for two plain boxes side by side
// that mirror would point the normal into the other box and push them
// together, so their sign-based normal is kept as it is.
glm::vec3 ColliderShape::ObbObbNormal(const OwnerPose& ownPose, const ColliderShape& other,
                                      const OwnerPose& otherPose) const {
    const glm::vec3 d = ownPose.mWorldPosition - otherPose.mWorldPosition;
    const glm::vec3 m = glm::abs(d);
    const glm::vec3 half = otherPose.mWorldScale * 0.5f;
    const glm::vec3 p = otherPose.mWorldPosition;
    auto outsideSlab = [&](int k) { return m[k] >= p[k] + half[k] || m[k] <= p[k] - half[k]; };

    const glm::vec3 xNormal = other.mLevelShape ? other.mRight : (d.x > 0.0f ? kX : -kX);
    const glm::vec3 yNormal = other.mLevelShape ? other.mUp : (d.y > 0.0f ? kY : -kY);
    const glm::vec3 zNormal = other.mLevelShape ? other.mForward : (d.z > 0.0f ? kZ : -kZ);

    glm::vec3 normal;
    if (m.x > m.y && m.x > m.z) {
        normal = outsideSlab(0) ? xNormal : (m.y > m.z ? yNormal : zNormal);
    } else if (m.y > m.x && m.y > m.z) {
        normal = outsideSlab(1) ? yNormal : (m.x > m.z ? xNormal : zNormal);
    } else if (m.z > m.x && m.z > m.y) {
        normal = d.z > 0.0f ? kZ : -kZ;
    } else if (m.y >= m.x && m.y >= m.z) {
        // Equal distances (coincident owners among them) resolve upward.
        normal = other.mLevelShape ? other.mUp : (d.y >= 0.0f ? kY : -kY);
    } else {
        normal = xNormal;
    }
    if (other.mLevelShape) normal.x = -normal.x;
    return normal;
}

void ColliderShape::DebugDraw(const glm::vec4& colour) const {
    const ShapeWorld world = GetWorld();
    LineRenderer* lines = LineRenderer::Instance();
    if (mColType == SPHERE) {
        lines->DrawWireSphere(world.mCentre, world.mRadius, colour);
        return;
    }
    glm::vec3 corners[8];
    BoxCorners(world.mCentre, world.mSize, world.mAxes, corners);
    // Corner i has bit 2 for +x, bit 1 for +y, bit 0 for +z: an edge joins
    // two corners that differ in one bit.
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            if ((i & bit) == 0) lines->AddLine(corners[i], corners[i | bit], colour);
        }
    }
}

void ColliderShape::Edit() {
    const std::string id = "##" + std::to_string(mShapeId);
    const auto& names = ColliderTypeNames();
    const auto currentName = names.find(mColType);
    if (ImGui::BeginCombo(("Type" + id).c_str(), currentName != names.end() ? currentName->second.c_str() : "")) {
        for (const auto& entry : names) {
            if (entry.first == mColType) continue;
            if (ImGui::Selectable(entry.second.c_str())) mColType = entry.first;
        }
        ImGui::EndCombo();
    }
    ImGui::InputFloat3(("Relative Position" + id).c_str(), &mRelativePos.x, "%.3f");
    ImGui::Checkbox(("Draw Collider" + id).c_str(), &mDrawShape);
    ImGui::Checkbox(("Ghost" + id).c_str(), &mGhost);
    if (mColType == SPHERE) {
        ImGui::InputFloat(("Radio" + id).c_str(), &mScale.x, 0.0f, 0.0f, "%.3f");
    } else {
        ImGui::InputFloat3(("Scale" + id).c_str(), &mScale.x);
    }
    if (mDrawShape) DebugDraw(glm::vec4(1.0f));
}
