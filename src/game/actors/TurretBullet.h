#pragma once
/*
 * TurretBullet: the pooled shot of a Turret or a FlyingTurret (archetype
 * "TurretBullet"). It flies straight (or, from a turret with homing
 * bullets, steers toward the vehicle), bursts on any contact or at the end
 * of its life, and 1.5 s after the burst goes back to its pool. It sends no
 * damage itself: the level gives it a DamagingObject.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

#include <glm/vec3.hpp>

class ObjectPool;
class Turret;

class TurretBullet : public Component {
    VEXLOR_COMPONENT(TurretBullet, Component)

public:
    static constexpr float kDeadDelay = 1.5f;
    static constexpr float kHomingStep = 0.05f;

    void Initialize() override;
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(Collider* other) override;
    void Explode();

    // Takes a bullet from pool at position and sends it along direction.
    // Returns null when every bullet of the pool is in flight.
    static TurretBullet* Launch(ObjectPool* pool, const glm::vec3& position, const glm::vec3& direction,
                                float speed, float lifeTime, Turret* turret);

    glm::vec3 mDirection{0.0f};
    float mSpeed = 0.0f;
    float mLifeTime = 0.0f;
    ComponentHandle<Turret> mTurret;
    ObjectPool* mPool = nullptr;
    float mAge = 0.0f;
    float mNextHomingTime = 0.0f;
    bool mExploded = false;
    float mDeadClock = 0.0f;

private:
    void Steer();
};
