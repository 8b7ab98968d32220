#pragma once
/*
 * ColliderShape: one volume of a Collider: an axis-aligned box, an oriented
 * box or a sphere. A shape normally follows its owner object: its centre is
 * the owner's world position plus mRelativePos (not turned with the owner),
 * its size mScale times the owner's local scale, and an oriented box takes
 * the owner's right, up and forward axes. A level shape (mLevelShape) holds
 * absolute world data instead: mRelativePos is its centre, mScale its size,
 * mRight/mUp/mForward its axes.
 *
 * Nothing is cached: every test reads the owner's transform afresh.
 */
#include "vexlorengine/physics/ColliderType.h"
#include "vexlorengine/physics/CollisionContact.h"
#include "vexlorengine/physics/ShapeWorld.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class Collider;
class Transform;

class ColliderShape {
public:
    ColliderShape();

    // The owner's placement; a neutral pose when the shape has no owner.
    OwnerPose GetOwnerPose() const;
    ShapeWorld GetWorld() const { return GetWorld(GetOwnerPose()); }
    ShapeWorld GetWorld(const OwnerPose& owner) const;

    // True when this shape overlaps other. The contact's normal points from
    // other toward this shape.
    bool Intersects(const ColliderShape& other, CollisionContact* contact) const;
    bool Intersects(const OwnerPose& ownPose, const ColliderShape& other, const OwnerPose& otherPose,
                    CollisionContact* contact) const;

    // The shape inspector; every label ends in "##" and mShapeId.
    void Edit();
    // Pushes the shape's outline into the debug lines.
    void DebugDraw(const glm::vec4& colour) const;

    int mColType = AABB;
    Collider* mCollider = nullptr;
    bool mGhost = false;
    bool mDrawShape = false;
    glm::vec3 mRight{1.0f, 0.0f, 0.0f};
    glm::vec3 mForward{0.0f, 0.0f, 1.0f};
    glm::vec3 mUp{0.0f, 1.0f, 0.0f};
    // Makes the inspector's widget names unique.
    int mShapeId = 0;
    glm::vec3 mSyncedOwnerPosition{0.0f};
    glm::vec3 mRelativePos{0.0f};
    glm::vec3 mScale{1.0f};
    bool mLevelShape = false;

private:
    bool IntersectsShape(const ShapeWorld& a, const OwnerPose& ownPose, const ColliderShape& other,
                         const ShapeWorld& b, const OwnerPose& otherPose, CollisionContact* contact) const;
    bool IntersectsAabbAabb(const OwnerPose& ownPose, const ColliderShape& other, const OwnerPose& otherPose,
                            CollisionContact* contact) const;
    bool IntersectsObbObb(const OwnerPose& ownPose, const ColliderShape& other, const OwnerPose& otherPose,
                          CollisionContact* contact) const;
    glm::vec3 ObbObbNormal(const OwnerPose& ownPose, const ColliderShape& other, const OwnerPose& otherPose) const;
};

OwnerPose PoseOf(const Transform& transform);
