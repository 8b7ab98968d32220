/*
 * Moves and turns the owner's transform from mouse and Ctrl input, once per update in Play and in
 * the editor alike. Step does all the work: it takes the axes from the Camera on the same object,
 * applies rotation directly, gathers movement in a local position and writes that back at the end.
 */
#include "vexlorengine/graphics/CameraFreeMovement.h"

#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Camera.h"

namespace {
constexpr int kWheelUp = 1;
constexpr int kWheelDown = 2;
} // namespace

void CameraFreeMovement::Initialize() {
    mCamera = mOwner ? mOwner->AddComponent<Camera>() : nullptr;
}

void CameraFreeMovement::Update() { Step(); }

void CameraFreeMovement::EditorUpdate() { Step(); }

void CameraFreeMovement::Step() {
    // Looked up every step: the camera may have been removed meanwhile.
    mCamera = mOwner ? mOwner->GetComponent<Camera>() : nullptr;
    // Without a camera there are no axes to move along, so the transform is left alone.
    if (!mCamera) return;
    InputManager* input = InputManager::Instance();
    Transform& transform = mOwner->mTransform;
    const float dt = FrameRateController::Instance()->mDt;
    const glm::vec2 motion = input->mMouseMotion;
    glm::vec3 position = transform.mPosition;
    const glm::vec3 forward = mCamera->GetForward();
    const glm::vec3 up = mCamera->GetUp();
    // With up (0, 1, 0) and forward (0, 0, -1) the cross product is (-1, 0, 0), the camera's left.
    const glm::vec3 left = glm::cross(up, forward);
    const KeyState leftCtrl = input->GetKey(SDLK_LCTRL);

    if (input->mMouseMiddle == Held) {
        if (leftCtrl == Held) {
            transform.Rotate(-(dt * mRotationSpeed * motion.y), left);
            // Turning sideways uses the fixed Y axis, not the camera's own up, so that a tilted
            // camera does not roll.
            transform.Rotate(dt * mRotationSpeed * motion.x, glm::vec3(0.0f, 1.0f, 0.0f));
        } else if (leftCtrl == Up) {
            position += (left * motion.x + up * motion.y) * dt * mMoveSpeed;
        }
    }
    if (leftCtrl == Held || input->GetKey(SDLK_RCTRL) == Held) {
        // The wheel turned toward the user pulls the camera back.
        if (input->mMouseWheel == kWheelDown) position -= forward * dt * mZoomSpeed;
        if (input->mMouseWheel == kWheelUp) position += forward * dt * mZoomSpeed;
    }
    transform.mPosition = position;
    transform.Update();
}
