#pragma once
/*
 * DurvoHUD: the vehicle's health bar, shrinking (or growing) toward the
 * current health over mTimeAnimationBleeding seconds with its left end
 * fixed. The one on the HUD camera also hides the HUD while the vehicle is
 * blocked for a cinematic.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>

class Camera;
class DurvoHealthComponent;

class DurvoHUD : public Component, public korb::Listener {
    VEXLOR_COMPONENT(DurvoHUD, Component)

public:
    enum HealthHUDType : int { Main = 0, Secondary = 1, CameraType = 2 };

    DurvoHUD();
    ~DurvoHUD() override;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnDurvoDeathEvent(const DurvoDeathEvent& event);
    void OnDurvoBlockEvent(const DurvoBlockEvent& event);

    ComponentHandle<DurvoHealthComponent> mHealth;
    float mLastHealth = 0.0f;
    float mFullWidth = 0.0f;
    float mCurrentWidth = 0.0f;
    float mRestX = 0.0f;
    ComponentHandle<Camera> mCamera;
    bool mAnimating = false;
    int mHealthHUDType = Main;
    glm::vec3 mStartScale{0.0f};
    glm::vec3 mEndScale{0.0f};
    glm::vec3 mStartPosition{0.0f};
    glm::vec3 mEndPosition{0.0f};
    float mTimer = 0.0f;
    float mTimeAnimationBleeding = 0.0f;
    // The scale of each HUD text hidden by a block, by its object's id: a
    // text comes back with its own scale, a second block does not hide the
    // saved value, and an unblock without a block changes nothing.
    std::map<uint32_t, float> mHiddenTextScales;

private:
    void Animate();
    void StartAnimation();

    korb::HandlerMap mHandlers;
};
