#pragma once
// FlyingEnemyActivator: a trigger under a FlyingTurret that wakes it the
// first time the vehicle drives into it.
#include "vexlorengine/ecs/Component.h"

class FlyingEnemyActivator : public Component {
    VEXLOR_COMPONENT(FlyingEnemyActivator, Component)

public:
    void OnCollisionEnter(Collider* other) override;
};
