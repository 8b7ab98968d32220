/*
 * Casts a ray against boxes, spheres and oriented boxes and reports the nearest hit as a distance
 * along the ray. Raycast asks the collision system for the groups paired with the ray's group,
 * CastGroup goes through a group's colliders, and CastCollider picks the test for each shape. At
 * every level a negative distance means no hit. The sphere test takes the direction as unit
 * length, and distances from different shapes compare correctly only then.
 */
#include "vexlorengine/physics/Ray.h"

#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/CollisionGroup.h"
#include "vexlorengine/physics/CollisionSystem.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

const float kNoHit = -1.0f;
const float kFarthest = std::numeric_limits<float>::max();
const float kInfinity = std::numeric_limits<float>::infinity();

// Entry and exit distance of one slab. An axis the ray runs parallel to
// either misses outright or does not limit the ray at all, which keeps the
// 0 * infinity of a ray lying on a face out of the comparisons.
bool Slab(float origin, float direction, float low, float high, float& entry, float& exit) {
    if (direction == 0.0f) {
        if (origin < low || origin > high) return false;
        // An unbounded interval leaves the limits of the other axes unchanged when the caller
        // takes the larger entry and the smaller exit.
        entry = -kInfinity;
        exit = kInfinity;
        return true;
    }
    const float inverse = 1.0f / direction;
    // A ray heading down the axis meets the high face first. From 5 with direction -1 and a slab
    // from -1 to 1, entry is (1 - 5) * -1 = 4 and exit is (-1 - 5) * -1 = 6.
    const bool negative = inverse < 0.0f;
    entry = ((negative ? high : low) - origin) * inverse;
    exit = ((negative ? low : high) - origin) * inverse;
    return true;
}

// The nearest of the hits offered; reports -1 when none was.
struct NearestHit {
    void Offer(float distance, Collider* collider, const glm::vec3& point) {
        // The comparison is strict, so of two equal distances the one offered first stays.
        if (distance < 0.0f || distance >= mDistance) return;
        mDistance = distance;
        mCollider = collider;
        mPoint = point;
    }
    float Report(Collider** hitCollider, glm::vec3* hitPoint) const {
        // On a miss the caller's outputs keep their old values.
        if (mDistance == kFarthest) return kNoHit;
        if (hitCollider) *hitCollider = mCollider;
        if (hitPoint) *hitPoint = mPoint;
        return mDistance;
    }

    float mDistance = kFarthest;
    Collider* mCollider = nullptr;
    glm::vec3 mPoint{0.0f};
};

}  // namespace

Ray::Ray(const glm::vec3& origin, const glm::vec3& direction, uint32_t group) : mGroup(group), mOrigin(origin) {
    SetDirection(direction);
}

// Change the direction through here, so that the inverse and the signs stay in step with it. The
// vector is stored as given, without normalising.
void Ray::SetDirection(const glm::vec3& direction) {
    mDirection = direction;
    for (int k = 0; k < 3; ++k) {
        mInvDirection[k] = 1.0f / direction[k];
        mSign[k] = mInvDirection[k] < 0.0f ? 1 : 0;
    }
}

// Returns the distance at which the ray has entered all three slabs. It is negative when the
// origin is inside: from the centre of a box of size 2 along +x the result is -1, which callers
// count as a miss.
float Ray::IntersectAabb(const glm::vec3& centre, const glm::vec3& size, glm::vec3* hitPoint) const {
    const glm::vec3 low = centre - size * 0.5f;
    const glm::vec3 high = centre + size * 0.5f;
    float tmin, tmax, tymin, tymax, tzmin, tzmax;
    if (!Slab(mOrigin.x, mDirection.x, low.x, high.x, tmin, tmax)) return kNoHit;
    if (!Slab(mOrigin.y, mDirection.y, low.y, high.y, tymin, tymax)) return kNoHit;
    if (tmin > tymax || tymin > tmax) return kNoHit;
    tmin = std::max(tmin, tymin);
    tmax = std::min(tmax, tymax);
    if (!Slab(mOrigin.z, mDirection.z, low.z, high.z, tzmin, tzmax)) return kNoHit;
    if (tmin > tzmax || tzmin > tmax) return kNoHit;
    tmin = std::max(tmin, tzmin);
    // A zero direction inside all three slabs leaves the entry at minus infinity.
    if (!std::isfinite(tmin)) return kNoHit;
    if (hitPoint && tmin >= 0.0f) *hitPoint = mOrigin + tmin * mDirection;
    return tmin;
}

// Projects the centre onto the ray, then steps back by half the chord. From the origin along +x, a
// sphere at x = 5 with radius 2 gives 5 - 2 = 3.
float Ray::IntersectSphere(const glm::vec3& centre, float radius, glm::vec3* hitPoint) const {
    const glm::vec3 toCentre = centre - mOrigin;
    const float tca = glm::dot(toCentre, mDirection);
    const float d2 = glm::dot(toCentre, toCentre) - tca * tca;
    const float r2 = radius * radius;
    if (d2 > r2) return kNoHit;
    const float thc = std::sqrt(r2 - d2);
    float t0 = tca - thc;
    float t1 = tca + thc;
    if (t0 > t1) std::swap(t0, t1);
    float t = t0;
    // The origin is inside the sphere or past it. Inside, the exit point is the hit; with both
    // crossings behind there is none.
    if (t0 < 0.0f) {
        if (t1 < 0.0f) return kNoHit;
        t = t1;
    }
    if (!std::isfinite(t)) return kNoHit;
    if (hitPoint) *hitPoint = mOrigin + t * mDirection;
    return t;
}

float Ray::IntersectObb(const ColliderShape& shape, glm::vec3* hitPoint) const {
    glm::mat4 toWorld;
    glm::vec3 size;
    if (shape.mLevelShape) {
        const glm::mat3 rotation(glm::normalize(shape.mRight), glm::normalize(shape.mUp),
                                 glm::normalize(shape.mForward));
        // Written as a negated comparison so that a NaN determinant, as from normalising a
        // zero-length axis, is rejected too. The matrix is inverted below.
        if (!(std::fabs(glm::determinant(rotation)) > 1e-6f)) return kNoHit;
        toWorld = glm::translate(glm::mat4(1.0f), shape.mRelativePos) * glm::mat4(rotation);
        size = shape.mScale;
    } else {
        // Where the collision tests place the box: at the owner's position
        // plus the (unturned) offset, along the owner's axes.
        const OwnerPose pose = shape.GetOwnerPose();
        const ShapeWorld world = shape.GetWorld(pose);
        toWorld = glm::translate(glm::mat4(1.0f), world.mCentre) * pose.mRotationMatrix;
        size = world.mSize;
    }
    // In the box's own space it is axis-aligned and centred on zero, so the plain box test serves.
    const glm::mat4 toBox = glm::inverse(toWorld);
    const glm::vec3 direction = glm::vec3(toBox * glm::vec4(mDirection, 0.0f));
    const float length = glm::length(direction);
    if (length == 0.0f) return kNoHit;
    const Ray local(glm::vec3(toBox * glm::vec4(mOrigin, 1.0f)), direction / length);

    glm::vec3 point;
    const float distance = local.IntersectAabb(glm::vec3(0.0f), size, &point);
    // The local point is written only for a non-negative distance, so it must not be read
    // otherwise.
    if (hitPoint && distance >= 0.0f) *hitPoint = glm::vec3(toWorld * glm::vec4(point, 1.0f));
    return distance;
}

float Ray::CastCollider(const Collider* collider, glm::vec3* hitPoint) const {
    if (!collider || collider->mShapes.empty()) return kNoHit;
    float best = kFarthest;
    glm::vec3 bestPoint(0.0f);
    for (const std::unique_ptr<ColliderShape>& shape : collider->mShapes) {
        const ShapeWorld world = shape->GetWorld();
        glm::vec3 point(0.0f);
        float distance = kNoHit;
        switch (shape->mColType) {
        case AABB: distance = IntersectAabb(world.mCentre, world.mSize, &point); break;
        case SPHERE: distance = IntersectSphere(world.mCentre, world.mRadius, &point); break;
        case OBB: distance = IntersectObb(*shape, &point); break;
        default: break;
        }
        if (distance >= 0.0f && distance < best) {
            best = distance;
            bestPoint = point;
        }
    }
    if (best == kFarthest) return kNoHit;
    if (hitPoint) *hitPoint = bestPoint;
    return best;
}

float Ray::CastGroup(const CollisionGroup* group, Collider** hitCollider, glm::vec3* hitPoint) const {
    if (!group) return kNoHit;
    NearestHit nearest;
    // Moving colliders are offered first, so they win a tie with still ones.
    for (const std::deque<Collider*>* list : {&group->mDynamic, &group->mStatic}) {
        for (Collider* collider : *list) {
            if (!collider->mEnabled) continue;
            glm::vec3 point(0.0f);
            const float distance = CastCollider(collider, &point);
            nearest.Offer(distance, collider, point);
        }
    }
    return nearest.Report(hitCollider, hitPoint);
}

float Raycast(const Ray& ray, Collider** hitCollider, glm::vec3* hitPoint) {
    // The ray's own group is searched only if it is paired with itself.
    const std::vector<CollisionGroup*> groups = CollisionSystem::Instance()->GetPairedGroups(ray.mGroup);
    NearestHit nearest;
    for (const CollisionGroup* group : groups) {
        Collider* collider = nullptr;
        glm::vec3 point(0.0f);
        const float distance = ray.CastGroup(group, &collider, &point);
        nearest.Offer(distance, collider, point);
    }
    return nearest.Report(hitCollider, hitPoint);
}
