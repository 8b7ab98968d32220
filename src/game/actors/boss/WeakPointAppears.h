#pragma once
// The boss waits at the arena's edge with its weak point out for 90 s,
// calling in a flying enemy every 10 s; a mine on the weak point ends it
// early (LifeDecreased or Death).
#include "vexlorengine/ecs/State.h"

class FinalBoss;

class WeakPointAppears : public State {
public:
    static constexpr float kWindow = 90.0f;
    static constexpr float kEnemyPeriod = 10.0f;

    explicit WeakPointAppears(FinalBoss* owner) : State("WeakPointAppears"), mOwner(owner) {}
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    float mEnemyClock = 0.0f;
    FinalBoss* mOwner = nullptr;
};
