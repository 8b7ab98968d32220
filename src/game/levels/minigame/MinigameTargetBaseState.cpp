/*
 * Holds the scaling steps that the target's states share. AdvancePop keeps no progress of its own:
 * the calling state owns both clocks and must reset them on entry.
 */
#include "game/levels/minigame/MinigameTargetBaseState.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/minigame/MinigameTarget.h"
#include "vexlorengine/ecs/GameObject.h"

#include <algorithm>

bool MinigameTargetBaseState::AdvancePop(float& growClock, float& shrinkClock, float growTime,
                                         float shrinkTime) const {
    const float dt = FrameDt();
    const float b = BaseScale();
    if (growClock < growTime) {
        growClock += dt;
        SetScale(b + 0.5f * b * std::min(growClock / growTime, 1.0f));
        return false;
    }
    if (shrinkClock < shrinkTime) {
        shrinkClock += dt;
        // Held at zero at the end: a negative scale would turn the model inside out.
        SetScale(1.5f * b * std::max(1.0f - shrinkClock / shrinkTime, 0.0f));
        return false;
    }
    return true;
}

void MinigameTargetBaseState::SetScale(float s) const {
    if (mOwner) mOwner->SetUniformWorldScale(s);
}

float MinigameTargetBaseState::BaseScale() const { return mOwner ? mOwner->mBaseScale : 0.0f; }

void MinigameTargetBaseState::MarkOwnerDead() const {
    // The inner mOwner is the target component, the outer one its game object.
    if (mOwner && mOwner->mOwner) mOwner->mOwner->mAlive = false;
}
