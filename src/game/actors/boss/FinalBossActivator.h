#pragma once
// The trigger at the arena's entrance: the vehicle's first touch starts the
// level music, wakes the boss and drops the start platform "LevelStart".
#include "vexlorengine/ecs/Component.h"

class FinalBossActivator : public Component {
    VEXLOR_COMPONENT(FinalBossActivator, Component)

public:
    void OnCollisionEnter(Collider* other) override;
};
