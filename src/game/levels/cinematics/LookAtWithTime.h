#pragma once
/*
 * LookAtWithTime: swings its object's camera to the pose a
 * CameraMovementEvent names, over the event's duration, easing in and out
 * (the level exit turns the vehicle camera toward the door with it). Idle
 * it stays disabled; every LookAtWithTime of the level answers every event.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class Camera;

class LookAtWithTime : public Component, public korb::Listener {
    VEXLOR_COMPONENT(LookAtWithTime, Component)

public:
    LookAtWithTime();
    ~LookAtWithTime() override;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnCameraMovementEvent(const CameraMovementEvent& event);

    glm::vec3 mStartPosition{0.0f};
    glm::vec3 mTargetPosition{0.0f};
    glm::quat mStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mTargetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float mElapsed = 0.0f;
    float mDuration = 0.0f;
    ComponentHandle<Camera> mCamera;

private:
    korb::HandlerMap mHandlers;
};
