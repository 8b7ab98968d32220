#pragma once
/*
 * Enemy: the base of the enemies (Kamikaze, Turret, FlyingTurret); found
 * with GetDerivedComponent<Enemy>. Never registered. It holds the life, the
 * hit pulse (a short swelling when hit) that the vehicle's bullets and mine
 * blast start, the collectible an enemy may carry and the death step.
 *
 * Subclasses set their life in their builder and Initialize, run
 * UpdateHitPulse in their own update and call Die from their death logic.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <cstdint>
#include <glm/vec3.hpp>

class GameObject;
class ObjectPool;

class Enemy : public Component {
    VEXLOR_COMPONENT(Enemy, Component)

public:
    // Milliseconds the hit pulse lasts.
    static constexpr float kPulseTime = 180.0f;

    ~Enemy() override = default;
    void Awake() override;
    void Update() override;
    // Called after a mine blast has lowered the life.
    virtual void OnDamaged() {}

    // Starts the short swelling of a hit. A pulse that already runs keeps
    // its clock, so a second hit does not restart it.
    void StartHitPulse() { mHitPulse = true; }
    void UpdateHitPulse();

    // Back to the pool or marked dead; then the reaction named by the
    // owner's EnemyDeathEvent, if any.
    void Die();

    // The carried collectible: made at Initialize, thrown out once.
    void CreateDrop();
    void DropCollectible();

    bool mHitPulse = false;
    // The current mine blast already hurt this enemy.
    bool mBlastHit = false;
    bool mDropsScrew = false;
    ObjectHandle mDroppedCollectible;
    float mLife = 0.0f;
    float mMaxLife = 0.0f;
    float mPulseClock = 0.0f;
    glm::vec3 mBaseScale{0.0f};
    ObjectPool* mPool = nullptr;

protected:
    // The drop is an object of its own that may be gone first (editor
    // delete, level unload): it is found again by id before it is touched.
    GameObject* LiveDrop() const;
    uint32_t mDropId = 0;

    void TriggerDeathReaction();
};
