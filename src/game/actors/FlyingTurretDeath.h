#pragma once
// The flying turret blows apart; two seconds later the enemy dies.
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/State.h"

class Enemy;

class FlyingTurretDeath : public State {
public:
    static constexpr float kDeathTime = 2.0f;

    explicit FlyingTurretDeath(Enemy* turret) : State("FlyingTurretDeath"), mTurret(turret) {}
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    ComponentHandle<Enemy> mTurret;
    bool mDead = false;

private:
    void HideModel(GameObject* object);
};
