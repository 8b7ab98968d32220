#pragma once
/*
 * DurvoRaycast: a test component. Every frame it casts a ray from its object
 * along its forward against collision group 0 and moves the object "MyObj"
 * to the hit point.
 */
#include "vexlorengine/ecs/Component.h"

class DurvoRaycast : public Component {
    VEXLOR_COMPONENT(DurvoRaycast, Component)

public:
    void Update() override;
};
