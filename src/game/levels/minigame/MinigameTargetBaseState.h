#pragma once
/*
 * MinigameTargetBaseState: the base of a MinigameTarget's states. A target
 * grows in, stands, and pops when hit (destroy) or when the minigame ends
 * (ended, after a random wait); a pop grows the target to 1.5 times its base
 * scale and then shrinks it to nothing.
 */
#include "vexlorengine/ecs/State.h"

#include <string>

class MinigameTarget;

class MinigameTargetBaseState : public State {
public:
    MinigameTargetBaseState(const std::string& name, MinigameTarget* owner) : State(name), mOwner(owner) {}

    MinigameTarget* mOwner = nullptr;

protected:
    // One frame of a pop; true once both the growth and the shrink are done.
    bool AdvancePop(float& growClock, float& shrinkClock, float growTime, float shrinkTime) const;
    void SetScale(float s) const;
    float BaseScale() const;
    void MarkOwnerDead() const;
};
