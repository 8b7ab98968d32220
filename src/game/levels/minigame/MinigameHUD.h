#pragma once
/*
 * MinigameHUD: one counter of the minigame's HUD ("destroyed/total") for
 * boards or planes; it turns green when all of its kind are down and pulses
 * its icon ("BoardHUD" or "PlaneHUD") on every hit.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <glm/vec3.hpp>

class GameObject;
class Text;

class MinigameHUD : public Component, public korb::Listener {
    VEXLOR_COMPONENT(MinigameHUD, Component)

public:
    MinigameHUD();
    ~MinigameHUD() override;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnMinigameHUDUpdate(const MinigameHUDUpdate& event);

    ComponentHandle<Text> mText;
    int mTargetType = TargetBoard;
    ObjectHandle mIcon;
    bool mPulsing = false;
    float mGrowTime = 0.22f;
    float mShrinkTime = 0.22f;
    float mGrowClock = 0.0f;
    float mShrinkClock = 0.0f;
    glm::vec3 mRestScale{1.0f};

private:
    void SetIconWorldScale(const glm::vec3& scale) const;

    korb::HandlerMap mHandlers;
};
