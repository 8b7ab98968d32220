#pragma once
// The turret follows the vehicle and fires at it while it stays in sight.
#include "game/actors/TurretState.h"
#include "vexlorengine/ecs/ObjectHandle.h"

class GameObject;

class AttackPlayer : public TurretState {
public:
    explicit AttackPlayer(Turret* turret) : TurretState("AttackPlayer", turret) {}
    void OnEnter() override;
    void OnUpdate() override;

    ObjectHandle mTarget;
    float mShotClock = 0.0f;

private:
    void Shoot();
};
