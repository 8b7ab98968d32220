#pragma once
#include "game/levels/minigame/MinigameTargetBaseState.h"

// The pop of a hit target; at its end the target gives its time to the
// countdown and is removed.
class MinigameTargetDestroyState : public MinigameTargetBaseState {
public:
    explicit MinigameTargetDestroyState(MinigameTarget* owner)
        : MinigameTargetBaseState("MinigameTargetDestroyState", owner) {}
    void OnEnter() override;
    void OnUpdate() override;

    float mGrowTime = 0.06f;
    float mShrinkTime = 0.6f;
    float mGrowClock = 0.0f;
    float mShrinkClock = 0.0f;
};
