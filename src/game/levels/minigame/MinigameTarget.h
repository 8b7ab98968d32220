#pragma once
/*
 * MinigameTarget: one board or plane of the target-shooting minigame. It
 * grows in when the level starts, may spin and follow its Path3D, and pops
 * when a player bullet hits it (reporting TargetBeaten to the vehicle's
 * MinigameManager) or, after a short random wait, when the minigame ends.
 */
#include "game/actors/events/GameEvents.h"
#include "game/levels/minigame/MinigameTargetBaseState.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"
#include "vexlorengine/ecs/StateMachine.h"

#include <memory>
#include <vector>

class Collider;
class Path3D;

class MinigameTarget : public Component, public korb::Listener {
    VEXLOR_COMPONENT(MinigameTarget, Component)

public:
    static constexpr const char* kTag = "MinigameTarget";

    MinigameTarget();
    ~MinigameTarget() override;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void OnCollisionEnter(Collider* other) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnMinigameFinished(const MinigameFinished& event);

    // Points of a target type: board 1, plane 3, any other 0.
    static int PointsOf(int type);
    // Sets the local scale so that the world scale is (s, s, s).
    void SetUniformWorldScale(float s);
    // Adds AddTimer to the countdown of "TimerHUD" when AddToTimer is set.
    void GiveTimeToTimer() const;

    StateMachine mMachine;
    bool mRotate = false;
    bool mHit = false;
    float mSpinSpeed = 0.0f;
    float mBaseScale = 0.0f;
    ComponentHandle<Path3D> mPath;
    ComponentHandle<Collider> mCollider;
    int mTargetType = TargetBoard;
    bool AddToTimer = false;
    float AddTimer = 0.0f;

private:
    void BuildStates();
    void SwitchOffCollider();

    korb::HandlerMap mHandlers;
    std::vector<std::unique_ptr<MinigameTargetBaseState>> mStates;
    // Set once the minigame ended: a bullet arriving in the same frame no
    // longer scores.
    bool mFinished = false;
};
