#pragma once
#include "game/levels/minigame/MinigameTargetBaseState.h"

// The target stands and waits for a hit or the end of the minigame.
class MinigameTargetActiveState : public MinigameTargetBaseState {
public:
    explicit MinigameTargetActiveState(MinigameTarget* owner)
        : MinigameTargetBaseState("MinigameTargetActiveState", owner) {}
};
