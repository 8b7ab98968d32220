#pragma once
/*
 * FlyingTurret: an enemy that sleeps (its component disabled) until woken
 * by a FlyingEnemyActivator or the final boss; then it rises to a height
 * above the vehicle and hovers around it, bobbing, facing it and firing a
 * TurretBullet every 4 s. Each player bullet takes 20 life; at 0 it blows
 * apart and dies, also when it was still asleep. Mine blasts do not hurt it
 * (its maximum life stays 0). The screw it may carry stays hidden until then.
 *
 * Its object has the descendants "Explosion" (particles), "TurretCannon"
 * and "Helmet" with its own descendant "Helix".
 */
#include "game/actors/Enemy.h"
#include "vexlorengine/ecs/ObjectHandle.h"
#include "vexlorengine/ecs/StateMachine.h"

#include <glm/vec3.hpp>
#include <memory>

class ChasePlayer;
class FlyingTurretDeath;
class GoingUp;
class ObjectPool;
class State;

class FlyingTurret : public Enemy {
    VEXLOR_COMPONENT(FlyingTurret, Enemy)

public:
    static constexpr int kBullets = 2;
    static constexpr float kBulletDamage = 20.0f;
    static constexpr float kBulletSpeed = 100.0f;
    static constexpr float kBulletLifeTime = 5.0f;

    FlyingTurret();
    ~FlyingTurret() override;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Edit() override;
    void OnCollisionEnter(Collider* other) override;
    void OnCollisionStay(Collider* other) override;
    void OnCollisionExit(Collider* other) override;

    void WakeUp();
    void Shoot(const glm::vec3& target);

    StateMachine mMachine;
    std::unique_ptr<ObjectPool> mBulletPool;
    float mHeight = 0.0f;
    std::unique_ptr<GoingUp> mGoingUp;
    std::unique_ptr<ChasePlayer> mChasePlayer;
    std::unique_ptr<FlyingTurretDeath> mFlyingTurretDeath;
    ObjectHandle mTarget;

private:
    void ReleaseBullets();
    void HideDrop();
    void StartDying();
    void EnterNow(State* state);
};
