#pragma once
// The turret's end: the body stops, the explosion plays, the enemy dies.
#include "game/actors/TurretState.h"

class DestroyTurret : public TurretState {
public:
    explicit DestroyTurret(Turret* turret) : TurretState("DestroyTurret", turret) {}
    void OnEnter() override;
};
