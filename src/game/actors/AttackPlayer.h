#pragma once
// The turret follows the vehicle and fires at it while it stays in sight.
#include "game/actors/TurretState.h"

class GameObject;

class AttackPlayer : public TurretState {
public:
    explicit AttackPlayer(Turret* turret) : TurretState("AttackPlayer", turret) {}
    void OnEnter() override;
    void OnUpdate() override;

    GameObject* mTarget = nullptr;
    float mShotClock = 0.0f;

private:
    void Shoot();
};
