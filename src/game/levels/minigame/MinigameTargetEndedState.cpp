/*
 * Delays the pop by a random wait drawn on entry; unlike a hit target, this one gives no time to
 * the countdown.
 */
#include "game/levels/minigame/MinigameTargetEndedState.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/core/Random.h"

void MinigameTargetEndedState::OnEnter() {
    mGrowTime = 0.2f;
    mShrinkTime = 0.9f;
    mGrowClock = 0.0f;
    mShrinkClock = 0.0f;
    mWaitClock = 0.0f;
    // The wait runs from 0.2 s to 0.8 s; a draw of half kMax gives 0.5 s.
    mWaitTime = 0.2f + static_cast<float>(Random::Next15()) * 0.6f / static_cast<float>(Random::kMax);
}

void MinigameTargetEndedState::OnUpdate() {
    if (mWaitClock < mWaitTime) {
        mWaitClock += FrameDt();
        return;
    }
    if (AdvancePop(mGrowClock, mShrinkClock, mGrowTime, mShrinkTime)) MarkOwnerDead();
}
