#pragma once
/*
 * MinigameUnlockKey: the reward key of a minigame level, hidden and out of
 * reach until the minigame ends with a score of at least mUnlockScore.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

class Collider;
class MinigameManager;
class ModelRenderer;

class MinigameUnlockKey : public Component, public korb::Listener {
    VEXLOR_COMPONENT(MinigameUnlockKey, Component)

public:
    MinigameUnlockKey();
    ~MinigameUnlockKey() override;
    void Awake() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnMinigameFinished(const MinigameFinished& event);

    ComponentHandle<ModelRenderer> mModel;
    ComponentHandle<Collider> mCollider;
    ComponentHandle<MinigameManager> mManager;
    int mUnlockScore = 0;

private:
    korb::HandlerMap mHandlers;
};
