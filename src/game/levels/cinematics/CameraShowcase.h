#pragma once
/*
 * CameraShowcase: when a cinematic names its object in a
 * CameraShowcaseEvent, cuts the vehicle camera ("DurvoCamera") to a fixed
 * pose for mCameraTime seconds with the vehicle blocked, then puts the
 * camera back. The pose is held, not animated.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <glm/glm.hpp>

class GameObject;

class CameraShowcase : public Component, public korb::Listener {
    VEXLOR_COMPONENT(CameraShowcase, Component)

public:
    CameraShowcase();
    ~CameraShowcase() override;
    void Initialize() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnCameraShowcaseEvent(const CameraShowcaseEvent& event);
    // The editor camera's pose becomes the showcase pose.
    void TakeEditorCameraPose();
    // The rotation was typed in degrees.
    void RotationToRadians();

    glm::vec3 mCameraPosition{0.0f};
    glm::vec3 mCameraRotation{0.0f};
    glm::vec3 mSavedPosition{0.0f};
    glm::vec3 mSavedRotation{0.0f};
    bool mCameraEffect = false;
    float mCameraTime = 0.0f;
    float mTimer = 0.0f;
    ObjectHandle mDurvoCamera;

private:
    korb::HandlerMap mHandlers;
};
