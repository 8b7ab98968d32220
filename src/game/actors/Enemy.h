#pragma once
#include "vexlorengine/ecs/Component.h"

// Base of the enemies; found with GetDerivedComponent<Enemy>. Never registered.
class Enemy : public Component {
    VEXLOR_COMPONENT(Enemy, Component)

public:
    ~Enemy() override = default;
    // Called after a mine blast has lowered the life.
    virtual void OnDamaged() {}
};
