#pragma once
#include "game/levels/minigame/MinigameTargetBaseState.h"

// The target grows from nothing to its base scale when the level starts.
class MinigameTargetInitScaleState : public MinigameTargetBaseState {
public:
    explicit MinigameTargetInitScaleState(MinigameTarget* owner)
        : MinigameTargetBaseState("MinigameTargetInitScaleState", owner) {}
    void OnEnter() override;
    void OnUpdate() override;

    float mGrowTime = 0.4f;
};
