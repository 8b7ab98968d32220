#pragma once
/*
 * Falling: a destroyable floor tile drops (its body Dynamic, its shapes
 * ghosts that stop blocking) and after mFallTime seconds is put back.
 */
#include "vexlorengine/ecs/State.h"

class DestroyableFloor;

class Falling : public State {
public:
    Falling() : State("Falling") {}
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float mFallTime = 0.0f;
    DestroyableFloor* mOwner = nullptr;

private:
    // Ghost shapes and a Dynamic body (drop) or blocking shapes and a Solid
    // body; false when the tile lacks a collider or a body.
    bool SetDropped(bool dropped);
};
