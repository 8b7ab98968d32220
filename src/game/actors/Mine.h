#pragma once
/*
 * Mine: the vehicle's one reusable mine (an instance of the archetype
 * "Mine" made by the cannon). Asleep it is disabled, hidden and without
 * colliders; Activate throws it (flying, pulsing); Explode starts the blast:
 * the child "MineRange" hurts for 0.05 s, and 1.3 s later the mine sleeps
 * again. The mine is "out" while the component is enabled.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

#include <glm/vec3.hpp>

class Collider;
class GameObject;
class MineEnemyDmg;
class ParticleSystem;

class Mine : public Component {
    VEXLOR_COMPONENT(Mine, Component)

public:
    // Seconds the blast range hurts, and the length of the whole blast.
    static constexpr float kDamageWindow = 0.05f;
    static constexpr float kExplosionTime = 1.3f;

    void Awake() override;
    void Update() override;
    void OnCollisionStay(Collider* other) override;

    void Activate();
    void Explode();

    float mBobClock = 0.0f;
    float mExplosionClock = 0.0f;
    bool mExploding = false;
    bool mRangeClosed = false;
    glm::vec3 mBaseScale{1.0f};
    ComponentHandle<ParticleSystem> mExplosionParticles;

private:
    void SetOwnCollider(bool enabled);
    void SetModelVisible(bool visible);
    void SetBodyState(int state);
    // The "MineRange" collider and its damage on or off.
    void SetRange(bool colliderOn, bool damageOn);
    MineEnemyDmg* RangeDamage() const;
};
