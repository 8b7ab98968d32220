#include "game/levels/minigame/MinigameTargetInitScaleState.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/ecs/StateMachine.h"

#include <algorithm>

void MinigameTargetInitScaleState::OnEnter() {
    mGrowTime = 0.4f;
    mTimeInState = 0.0f;
}

void MinigameTargetInitScaleState::OnUpdate() {
    // The clock runs twice as fast as the machine's, so the growth lasts 0.2 s.
    mTimeInState += FrameDt();
    SetScale(BaseScale() * std::min(mTimeInState / mGrowTime, 1.0f));
    if (mTimeInState >= mGrowTime && mMachine) mMachine->RequestState("MinigameTargetActiveState");
}
