#pragma once
/*
 * The boss's last state: it jumps back over the arena, sinks and turns
 * while explosions burst around it faster and faster; its face screens go
 * dark one after the other and the final portal is shown. It never ends.
 */
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/State.h"
#include "vexlorengine/graphics/TextureComponent.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class FinalBoss;

class Death : public State {
public:
    static constexpr float kTurnTime = 7.0f;
    static constexpr float kSinkSpeed = 5.0f;
    static constexpr float kFirstInterval = 2.0f;
    static constexpr float kIntervalStep = 0.75f;
    static constexpr float kShortestInterval = 0.1f;

    explicit Death(FinalBoss* owner) : State("Death"), mOwner(owner) {}
    void OnEnter() override;
    void OnUpdate() override;

    // Handles: the editor or the level's logic may delete a screen during the death.
    ComponentHandle<TextureComponent> mLeftScreen;
    ComponentHandle<TextureComponent> mRightScreen;
    glm::quat mStartingQuat{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mEndingQuat{1.0f, 0.0f, 0.0f, 0.0f};
    float mRotationClock = 0.0f;
    float mExplosionClock = 0.0f;
    float mExplosionInterval = kFirstInterval;
    FinalBoss* mOwner = nullptr;

private:
    void Timeline();
    void Explode(float dt);
};
