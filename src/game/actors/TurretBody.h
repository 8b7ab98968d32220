#pragma once
// TurretBody: carries a turret along its Path3D, back and forth, until the
// turret is destroyed.
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

class Path3D;

class TurretBody : public Component {
    VEXLOR_COMPONENT(TurretBody, Component)

public:
    void Initialize() override;
    void Update() override;

    bool mMoving = true;
    ComponentHandle<Path3D> mPath;
};
