#pragma once
/*
 * Shaking: a destroyable floor tile trembles about its rest position for
 * mShakeTime seconds before it falls.
 */
#include "vexlorengine/ecs/State.h"

class DestroyableFloor;

class Shaking : public State {
public:
    Shaking() : State("Shaking") {}
    void OnUpdate() override;

    float mShakeTime = 0.0f;
    DestroyableFloor* mOwner = nullptr;
};
