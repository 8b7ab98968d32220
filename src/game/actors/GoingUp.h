#pragma once
// The woken flying turret's eased climb to its height above the vehicle.
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/State.h"

class FlyingTurret;

class GoingUp : public State {
public:
    static constexpr float kClimbTime = 2.0f;

    explicit GoingUp(FlyingTurret* turret) : State("GoingUp"), mTurret(turret) {}
    void OnUpdate() override;

    float mStartHeight = 0.0f;
    float mTargetHeight = 0.0f;
    ComponentHandle<FlyingTurret> mTurret;
};
