/*
 * Decides whether pairs of boxes and spheres overlap and, when given a contact, describes how to
 * push them apart. The box tests that involve an oriented box build eight corners per box, project
 * them on up to six axes and stop at the first axis that shows a gap. The other tests work from
 * centres, half sizes and radii, except that SphereVsObb moves the sphere into the box's own space
 * and hands it to SphereVsAabb. No state is kept between calls, and a null contact asks for the
 * yes or no alone.
 */
#include "vexlorengine/physics/Intersection.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

const glm::vec3 kWorldAxes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// A zero axis (a degenerate level shape) stays zero instead of becoming NaN.
glm::vec3 SafeNormalize(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

// Overlap of two projected intervals. mOverlap is the depth as the
// separating-axis rule measures it; mPush is the signed distance that moves
// A off B along the axis by the shorter way.
struct AxisOverlap {
    bool mOverlapping = false;
    float mOverlap = 0.0f;
    float mPush = 0.0f;
};

// The intervals are closed, so touching counts as overlap with depth 0. With A at [0, 10] and B at
// [2, 4], mOverlap is 10 - 2 = 8, but down is 8 and up is 4, so mPush is +4 and moves A to [4,
// 14]. A zero axis projects both boxes to 0 and so can never separate them.
AxisOverlap OverlapOnAxis(const glm::vec3& axis, const glm::vec3 (&cornersA)[8],
                          const glm::vec3 (&cornersB)[8]) {
    const AxisProjection a = ProjectOnAxis(axis, cornersA);
    const AxisProjection b = ProjectOnAxis(axis, cornersB);
    AxisOverlap result;
    if (a.mMin <= b.mMin && b.mMin <= a.mMax) {
        result.mOverlap = a.mMax - b.mMin;
    } else if (b.mMin <= a.mMin && a.mMin <= b.mMax) {
        result.mOverlap = b.mMax - a.mMin;
    } else {
        return result;
    }
    result.mOverlapping = true;
    const float down = a.mMax - b.mMin;
    const float up = b.mMax - a.mMin;
    result.mPush = down < up ? -down : up;
    return result;
}

// On equal depths the order y, x, z decides, so a shape resting on another
// is lifted rather than pushed sideways.
int LeastOverlapAxis(const float (&overlap)[3]) {
    int best = 1;
    for (int k : {0, 2}) {
        // The strict comparison keeps the earlier choice on a tie: depths {1, 1, 2} stay on y, and
        // {1, 3, 1} settle on x.
        if (overlap[k] < overlap[best]) best = k;
    }
    return best;
}

}  // namespace

// The starting bounds are inverted, so the first corner replaces both as long as projections stay
// inside plus or minus 10000000. On a tie the corner met first is kept.
AxisProjection ProjectOnAxis(const glm::vec3& axis, const glm::vec3 (&corners)[8]) {
    AxisProjection projection;
    for (const glm::vec3& corner : corners) {
        const float value = glm::dot(axis, corner);
        if (value < projection.mMin) {
            projection.mMin = value;
            projection.mMinCorner = corner;
        }
        if (value > projection.mMax) {
            projection.mMax = value;
            projection.mMaxCorner = corner;
        }
    }
    return projection;
}

// The last axis varies fastest, so corner 5 is +x, -y, +z in box terms. The axes are used at the
// length given: an axis of length 2 doubles the box along it.
void BoxCorners(const glm::vec3& centre, const glm::vec3& size, const glm::vec3 (&axes)[3],
                glm::vec3 (&corners)[8]) {
    const glm::vec3 half = size * 0.5f;
    int i = 0;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                corners[i++] = centre + sx * half.x * axes[0] + sy * half.y * axes[1] + sz * half.z * axes[2];
            }
        }
    }
}

bool AabbVsAabb(const glm::vec3& centreA, const glm::vec3& sizeA, const glm::vec3& centreB,
                const glm::vec3& sizeB, CollisionContact* contact) {
    const glm::vec3 hA = sizeA * 0.5f;
    const glm::vec3 hB = sizeB * 0.5f;
    for (int k = 0; k < 3; ++k) {
        // One axis with a gap is enough to rule out a collision. Equality is not a gap, which is
        // why touching faces count.
        if (centreA[k] - hA[k] > centreB[k] + hB[k] || centreA[k] + hA[k] < centreB[k] - hB[k]) return false;
    }
    if (!contact) return true;

    const glm::vec3 d = centreB - centreA;
    float overlap[3];
    // Half sizes of 1 and 1 with centres 1.5 apart give a depth of 1 + 1 - 1.5 = 0.5.
    for (int k = 0; k < 3; ++k) overlap[k] = hA[k] + hB[k] - std::fabs(d[k]);
    // The axis of least overlap: for boxes of equal size it is the axis on
    // which the centres lie furthest apart, and for a box on a wide floor it
    // is the floor's normal rather than the direction to the floor's centre.
    const int axis = LeastOverlapAxis(overlap);

    contact->mNormal = glm::vec3(0.0f);
    // The normal pushes A away from B: if B lies on the positive side, A goes negative. Level
    // centres give +1.
    contact->mNormal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    contact->mPenetration = overlap[axis];
    // The shared region is itself an axis-aligned box, and its middle serves as the contact point.
    const glm::vec3 low = glm::max(centreA - hA, centreB - hB);
    const glm::vec3 high = glm::min(centreA + hA, centreB + hB);
    contact->mPoint = (low + high) * 0.5f;
    return true;
}

bool AabbVsObb(const glm::vec3& aabbCentre, const glm::vec3& aabbSize, const glm::vec3& obbCentre,
               const glm::vec3& obbSize, const glm::vec3 (&obbAxes)[3], CollisionContact* contact) {
    // Unit axes make projections come out as real distances, so depths on the six axes can be
    // compared with each other.
    const glm::vec3 axesB[3] = {SafeNormalize(obbAxes[0]), SafeNormalize(obbAxes[1]), SafeNormalize(obbAxes[2])};
    glm::vec3 cornersA[8];
    glm::vec3 cornersB[8];
    BoxCorners(aabbCentre, aabbSize, kWorldAxes, cornersA);
    BoxCorners(obbCentre, obbSize, axesB, cornersB);

    // Up first, so that equal depths lift the box rather than push it aside.
    const glm::vec3 axes[6] = {kWorldAxes[1], kWorldAxes[0], kWorldAxes[2], axesB[1], axesB[0], axesB[2]};
    float bestDepth = std::numeric_limits<float>::max();
    glm::vec3 bestNormal = kUp;
    for (const glm::vec3& axis : axes) {
        const AxisOverlap overlap = OverlapOnAxis(axis, cornersA, cornersB);
        if (!overlap.mOverlapping) return false;
        // A zero axis would report depth 0 and win over every real axis, leaving a contact with no
        // direction.
        if (glm::dot(axis, axis) == 0.0f) continue;
        // mPush is used instead of mOverlap so that a box lying inside the other leaves by its
        // nearer side.
        const float depth = std::fabs(overlap.mPush);
        if (depth < bestDepth) {
            bestDepth = depth;
            bestNormal = overlap.mPush < 0.0f ? -axis : axis;
        }
    }
    if (contact) {
        contact->mNormal = bestNormal;
        contact->mPenetration = bestDepth == std::numeric_limits<float>::max() ? 0.0f : bestDepth;
        contact->mPoint = (aabbCentre + obbCentre) * 0.5f;
    }
    return true;
}

bool SphereVsAabb(const glm::vec3& boxCentre, const glm::vec3& boxSize, const glm::vec3& sphereCentre,
                  float radius, CollisionContact* contact) {
    const glm::vec3 half = boxSize * 0.5f;
    // A sphere centre inside the box is its own closest point, which makes the gap zero and the
    // penetration the full radius.
    const glm::vec3 closest = glm::clamp(sphereCentre, boxCentre - half, boxCentre + half);
    const glm::vec3 gap = closest - sphereCentre;
    const float distance2 = glm::dot(gap, gap);
    if (distance2 >= radius * radius) return false;
    if (!contact) return true;

    contact->mPoint = closest;
    contact->mPenetration = radius - std::sqrt(distance2);

    const glm::vec3 offset = closest - boxCentre;
    const float length = glm::length(offset);
    // The closest point is the box centre itself, so there is no direction to choose a face from.
    if (length == 0.0f) {
        contact->mNormal = kUp;
        return true;
    }
    const glm::vec3 direction = offset / length;
    int best = 0;
    float bestKey = -1.0f;
    for (int k = 0; k < 3; ++k) {
        const float along = std::fabs(direction[k]);
        // Dividing by the half size finds the face the point is nearest to in proportion to the
        // box. For half sizes (10, 1, 10) and an offset of (5, 1, 0), the keys stand as 0.5 to 1,
        // so y wins although x is longer. A flat axis is handled apart to avoid 0 / 0.
        const float key = half[k] > 0.0f ? along / half[k]
                                         : (along > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f);
        // On equal keys the later axis wins.
        if (key >= bestKey) {
            bestKey = key;
            best = k;
        }
    }
    contact->mNormal = glm::vec3(0.0f);
    contact->mNormal[best] = direction[best] >= 0.0f ? 1.0f : -1.0f;
    return true;
}

bool ObbVsObb(const glm::vec3& centreA, const glm::vec3& sizeA, const glm::vec3 (&axesA)[3],
              const glm::vec3& centreB, const glm::vec3& sizeB, const glm::vec3 (&axesB)[3],
              CollisionContact* contact) {
    const glm::vec3 unitA[3] = {SafeNormalize(axesA[0]), SafeNormalize(axesA[1]), SafeNormalize(axesA[2])};
    const glm::vec3 unitB[3] = {SafeNormalize(axesB[0]), SafeNormalize(axesB[1]), SafeNormalize(axesB[2])};
    glm::vec3 cornersA[8];
    glm::vec3 cornersB[8];
    BoxCorners(centreA, sizeA, unitA, cornersA);
    BoxCorners(centreB, sizeB, unitB, cornersB);

    const glm::vec3 axes[6] = {unitA[0], unitA[1], unitA[2], unitB[0], unitB[1], unitB[2]};
    for (const glm::vec3& axis : axes) {
        const AxisOverlap overlap = OverlapOnAxis(axis, cornersA, cornersB);
        if (!overlap.mOverlapping) return false;
        // Each axis overwrites the last, so the value that remains is the one from unitB[2]. It is
        // written before the later axes are tested, so it means something only when the function
        // returns true. mPoint is not written.
        if (contact) contact->mPenetration = std::fabs(overlap.mOverlap);
    }
    return true;
}

bool SphereVsObb(const glm::vec3& boxCentre, const glm::vec3& boxSize, const glm::vec3 (&axes)[3],
                 const glm::vec3& sphereCentre, float radius, CollisionContact* contact) {
    // The columns are the box axes, so this turns box space into world space. Unlike the box
    // tests, nothing is normalised here: radius and penetration pass between the spaces unscaled,
    // so the axes must be perpendicular and of unit length.
    const glm::mat3 rotation(axes[0], axes[1], axes[2]);
    // Degenerate axes give no box to be inside of.
    if (std::fabs(glm::determinant(rotation)) < 1e-12f) return false;
    const glm::mat4 toWorld = glm::translate(glm::mat4(1.0f), boxCentre) * glm::mat4(rotation);
    const glm::vec3 local = glm::vec3(glm::inverse(toWorld) * glm::vec4(sphereCentre, 1.0f));

    CollisionContact localContact;
    if (!SphereVsAabb(glm::vec3(0.0f), boxSize, local, radius, contact ? &localContact : nullptr)) return false;
    if (contact) {
        contact->mPoint = glm::vec3(toWorld * glm::vec4(localContact.mPoint, 1.0f));
        contact->mNormal = rotation * localContact.mNormal;
        contact->mPenetration = localContact.mPenetration;
    }
    return true;
}

bool SphereVsSphere(const glm::vec3& centreA, float radiusA, const glm::vec3& centreB, float radiusB,
                    CollisionContact* contact) {
    const glm::vec3 between = centreA - centreB;
    const float distance = glm::length(between);
    if (distance > radiusA + radiusB) return false;
    if (contact) {
        contact->mNormal = distance > 0.0f ? between / distance : kUp;
        contact->mPenetration = radiusA + radiusB - distance;
        // The point lies on A's surface on the side facing B. With A at x = 0, B at x = 1.5 and
        // both radii 1, the normal is -x, the penetration 0.5 and the point x = 1.
        contact->mPoint = centreA - radiusA * contact->mNormal;
    }
    return true;
}
