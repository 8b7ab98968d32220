#pragma once
/*
 * Enemy: the base of the enemies; found with GetDerivedComponent<Enemy>.
 * Never registered. It holds the life and the hit pulse that the vehicle's
 * mine blast reads and starts.
 */
#include "vexlorengine/ecs/Component.h"

#include <glm/vec3.hpp>

class GameObject;
class ObjectPool;

class Enemy : public Component {
    VEXLOR_COMPONENT(Enemy, Component)

public:
    ~Enemy() override = default;
    // Called after a mine blast has lowered the life.
    virtual void OnDamaged() {}

    // Starts the short swelling of a hit.
    void StartHitPulse() {
        mHitPulse = true;
        mPulseClock = 0.0f;
    }

    bool mHitPulse = false;
    // The current mine blast already hurt this enemy.
    bool mBlastHit = false;
    bool mDropsScrew = false;
    GameObject* mDroppedCollectible = nullptr;
    float mLife = 0.0f;
    float mMaxLife = 0.0f;
    float mPulseClock = 0.0f;
    glm::vec3 mBaseScale{0.0f};
    ObjectPool* mPool = nullptr;
};
