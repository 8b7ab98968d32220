#pragma once
#include "game/levels/minigame/MinigameTargetBaseState.h"

// At the end of the minigame each standing target waits a random moment
// and pops, slower than a hit one.
class MinigameTargetEndedState : public MinigameTargetBaseState {
public:
    explicit MinigameTargetEndedState(MinigameTarget* owner) : MinigameTargetBaseState("MinigameTargetEnded", owner) {}
    void OnEnter() override;
    void OnUpdate() override;

    float mGrowTime = 0.2f;
    float mShrinkTime = 0.9f;
    float mGrowClock = 0.0f;
    float mShrinkClock = 0.0f;
    float mWaitClock = 0.0f;
    float mWaitTime = 0.0f;
};
