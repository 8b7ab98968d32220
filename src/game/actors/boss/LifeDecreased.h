#pragma once
// A mine hit the weak point and the boss has lives left: the floor
// flattens, the "LifeDecreased" showcase plays, the boss jumps back over
// the arena with a hurt face and the vehicle is put back at half health.
#include "vexlorengine/ecs/State.h"

class LifeDecreased : public State {
public:
    static constexpr float kDuration = 6.0f;

    LifeDecreased() : State("LifeDecreased") {}
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
};
