#pragma once
/*
 * MineEnemyDmg: on the mine's blast range "MineRange". While enabled and
 * armed (the first moments of a blast) it takes half the maximum life of
 * every enemy in the range, once per blast.
 */
#include "vexlorengine/ecs/Component.h"

class MineEnemyDmg : public Component {
    VEXLOR_COMPONENT(MineEnemyDmg, Component)

public:
    void OnCollisionStay(Collider* other) override;

    bool mArmed = false;
};
