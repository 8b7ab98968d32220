#pragma once
/*
 * Turret: the ground turret. It sweeps its gun from side to side, spots the
 * vehicle through a line-of-sight ray, turns to it, fires pooled
 * TurretBullets at a fixed rate, turns back when it loses sight, and
 * explodes when its life is gone. The behaviour lives in its states
 * (TurretPatrol, TargetDurvo, AttackPlayer, GetBack, DestroyTurret).
 *
 * The turret object is a child of a body object with a TurretBody and the
 * descendants "TurretDeathParticles" and "TurretExplosionSound"; the turret
 * object's first child's first child is the muzzle; "TurretShootSound" is
 * one of its descendants.
 */
#include "game/actors/Enemy.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/StateMachine.h"
#include "vexlorengine/physics/Ray.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

class ObjectPool;
class SoundSource;
class TurretState;

class Turret : public Enemy {
    VEXLOR_COMPONENT(Turret, Enemy)

public:
    static constexpr int kBullets = 5;

    Turret();
    ~Turret() override;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Edit() override;
    void OnCollisionEnter(Collider* other) override;
    void OnDamaged() override;

    // The name of the state running now, or an empty string.
    std::string CurrentStateName() const;
    // The world position of the muzzle (the turret object's first
    // grandchild), or the turret's own position without one.
    glm::vec3 MuzzlePosition() const;

    StateMachine mMachine;
    bool mPatrolInCircle = false;
    float mPatrolSpeed = 0.0f;
    float mPatrolAngleLimit = 0.0f;
    float mAttackTime = 0.0f;
    float mBulletSpeed = 0.0f;
    float mBulletLifeTime = 0.0f;
    float mAngleLimit = 0.0f;
    float mDistance2Attack = 0.0f;
    float mTargetTime = 0.0f;
    ObjectHandle mTarget;
    Ray mAimRay;
    std::unique_ptr<ObjectPool> mBulletPool;
    glm::quat mRestRotation{1.0f, 0.0f, 0.0f, 0.0f};
    ComponentHandle<SoundSource> mShootSound;
    bool mHomingBullets = false;

private:
    void ReactToDamage();
    void AimAtVehicle();
    void ReleaseBullets();

    std::vector<std::unique_ptr<TurretState>> mStates;
};
