#pragma once
/*
 * The geometric overlap tests behind ColliderShape::Intersects, as free
 * functions over plain vectors. Sizes are full extents (each test halves
 * them); box axes are right, up, forward.
 *
 * Every test that fills a contact writes a normal pointing away from the
 * box in the box/sphere tests, from B toward A in the others, so that
 * moving A along it by the penetration separates the shapes. Coincident
 * centres resolve upward (+y) instead of dividing by a zero length.
 */
#include "vexlorengine/physics/CollisionContact.h"

#include <glm/vec3.hpp>

struct AxisProjection {
    float mMin = 10000000.0f;
    float mMax = -10000000.0f;
    glm::vec3 mMinCorner{0.0f};
    glm::vec3 mMaxCorner{0.0f};
};

AxisProjection ProjectOnAxis(const glm::vec3& axis, const glm::vec3 (&corners)[8]);

// The eight corners centre +- half size along each axis.
void BoxCorners(const glm::vec3& centre, const glm::vec3& size, const glm::vec3 (&axes)[3],
                glm::vec3 (&corners)[8]);

// Touching faces overlap (with penetration 0). The normal is along the axis
// on which the centres are furthest apart, signed from B toward A; the
// penetration is the overlap along it.
bool AabbVsAabb(const glm::vec3& centreA, const glm::vec3& sizeA, const glm::vec3& centreB,
                const glm::vec3& sizeB, CollisionContact* contact);

// Six separating axes, no edge cross products. With a contact, the normal
// is the axis of least overlap, signed to push the axis-aligned box away
// from the oriented one, and the penetration is that overlap.
bool AabbVsObb(const glm::vec3& aabbCentre, const glm::vec3& aabbSize, const glm::vec3& obbCentre,
               const glm::vec3& obbSize, const glm::vec3 (&obbAxes)[3],
               CollisionContact* contact = nullptr);

// A sphere that only touches the box does not overlap it. The normal is a
// world axis pointing from the box toward the sphere.
bool SphereVsAabb(const glm::vec3& boxCentre, const glm::vec3& boxSize, const glm::vec3& sphereCentre,
                  float radius, CollisionContact* contact);

// Six separating axes; the penetration is the overlap on B's last axis.
// The normal is left to the caller, which knows the owners.
bool ObbVsObb(const glm::vec3& centreA, const glm::vec3& sizeA, const glm::vec3 (&axesA)[3],
              const glm::vec3& centreB, const glm::vec3& sizeB, const glm::vec3 (&axesB)[3],
              CollisionContact* contact);

bool SphereVsObb(const glm::vec3& boxCentre, const glm::vec3& boxSize, const glm::vec3 (&axes)[3],
                 const glm::vec3& sphereCentre, float radius, CollisionContact* contact);

// Touching spheres overlap with penetration 0. The normal points from B to A.
bool SphereVsSphere(const glm::vec3& centreA, float radiusA, const glm::vec3& centreB, float radiusB,
                    CollisionContact* contact);
