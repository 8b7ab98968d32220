/*
 * Plays the quick pop of a hit target, about 0.66 s long, and then pays out its time.
 */
#include "game/levels/minigame/MinigameTargetDestroyState.h"

#include "game/levels/minigame/MinigameTarget.h"
#include "vexlorengine/ecs/GameObject.h"

void MinigameTargetDestroyState::OnEnter() {
    mGrowTime = 0.06f;
    mShrinkTime = 0.6f;
    mGrowClock = 0.0f;
    mShrinkClock = 0.0f;
}

void MinigameTargetDestroyState::OnUpdate() {
    if (!AdvancePop(mGrowClock, mShrinkClock, mGrowTime, mShrinkTime)) return;
    // The alive check keeps the time from being given twice if this state is updated again after
    // the object was marked dead.
    if (mOwner && mOwner->mOwner && mOwner->mOwner->mAlive) mOwner->GiveTimeToTimer();
    MarkOwnerDead();
}
