#pragma once
/*
 * Shield: a protective part that a mine blast destroys; bullets bounce off
 * it through its collider alone.
 */
#include "vexlorengine/ecs/Component.h"

class Shield : public Component {
    VEXLOR_COMPONENT(Shield, Component)

public:
    void OnCollisionStay(Collider* other) override;
};
