#pragma once
/*
 * MineDetection: on the vehicle. A blast of the vehicle's own mine that
 * reaches it pushes it away (mostly upward) once per blast, and rumbles the
 * controller.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

class Mine;

class MineDetection : public Component {
    VEXLOR_COMPONENT(MineDetection, Component)

public:
    void Update() override;
    void OnCollisionStay(Collider* other) override;

    int mContacts = 0;
    ComponentHandle<Mine> mLastMine;

private:
    void Rumble();
};
