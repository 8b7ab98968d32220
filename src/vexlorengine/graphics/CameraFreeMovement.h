#pragma once
/*
 * CameraFreeMovement: the editor's fly-through controller. With the middle
 * mouse button held it pans the camera (left Ctrl up) or turns it (left
 * Ctrl held); with either Ctrl held the wheel moves it along its view. It
 * runs the same in Play and in the editor modes. Nothing is saved.
 */
#include "vexlorengine/ecs/Component.h"

class Camera;

class CameraFreeMovement : public Component {
    VEXLOR_COMPONENT(CameraFreeMovement, Component)
public:
    CameraFreeMovement() = default;
    ~CameraFreeMovement() override = default;

    void Initialize() override;
    void Update() override;
    void EditorUpdate() override;

    void Step();

    Camera* mCamera = nullptr;
    float mMoveSpeed = 0.6f;
    float mRotationSpeed = 0.2f;
    float mZoomSpeed = 100.0f;
};
