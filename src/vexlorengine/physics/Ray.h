#pragma once
/*
 * Ray: a half-line that game code casts against colliders (the ground under
 * the vehicle, turret aim, bullets, attacks on the floor).
 *
 * Raycast tests every group paired with the ray's mGroup and returns the
 * nearest hit in front of the origin; CastGroup tests one group directly.
 * Distances are measured along mDirection (world units for a unit
 * direction): a value >= 0 is a hit, -1 means none. Disabled colliders are
 * never hit. The optional outputs are written for the nearest hit only.
 *
 * The tests derive the inverse direction and the signs from mDirection on
 * every call, so a caller that only sets mDirection gets correct results;
 * SetDirection also fills mInvDirection and mSign for callers that read them.
 */
#include <cstdint>
#include <glm/vec3.hpp>

class Collider;
class ColliderShape;
struct CollisionGroup;

class Ray {
public:
    Ray() { SetDirection(mDirection); }
    Ray(const glm::vec3& origin, const glm::vec3& direction, uint32_t group = 0);

    void SetDirection(const glm::vec3& direction);

    float CastGroup(const CollisionGroup* group, Collider** hitCollider = nullptr,
                    glm::vec3* hitPoint = nullptr) const;
    float CastCollider(const Collider* collider, glm::vec3* hitPoint = nullptr) const;
    // The entry distance, negative when the box is behind the origin or the
    // origin is inside it.
    float IntersectAabb(const glm::vec3& centre, const glm::vec3& size, glm::vec3* hitPoint = nullptr) const;
    // From inside a sphere the far side is hit.
    float IntersectSphere(const glm::vec3& centre, float radius, glm::vec3* hitPoint = nullptr) const;
    // An oriented box is tested where the collision tests place it: around
    // the object's position plus the shape's offset.
    float IntersectObb(const ColliderShape& shape, glm::vec3* hitPoint = nullptr) const;

    uint32_t mGroup = 0;
    glm::vec3 mOrigin{0.0f};
    glm::vec3 mDirection{0.0f, 0.0f, 1.0f};
    glm::vec3 mInvDirection{0.0f};
    uint8_t mSign[3] = {0, 0, 0};
};

float Raycast(const Ray& ray, Collider** hitCollider = nullptr, glm::vec3* hitPoint = nullptr);
