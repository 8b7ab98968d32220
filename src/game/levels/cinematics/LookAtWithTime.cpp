/*
 * Moves the owner between two world poses fixed when a CameraMovementEvent arrives. The handler
 * stores start, target and duration and sets mEnabled; Update then blends by elapsed time and
 * clears mEnabled on the frame that reaches the target. An event during a move restarts the blend
 * from the pose reached so far.
 */
#include "game/levels/cinematics/LookAtWithTime.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/core/MathUtils.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Camera.h"

#include <algorithm>

LookAtWithTime::LookAtWithTime() { korb::Listen(this, mHandlers, &LookAtWithTime::OnCameraMovementEvent); }

LookAtWithTime::~LookAtWithTime() { korb::StopListening<CameraMovementEvent>(this); }

void LookAtWithTime::Initialize() { mCamera = mOwner ? mOwner->AddComponent<Camera>() : nullptr; }

void LookAtWithTime::Awake() { mEnabled = false; }

void LookAtWithTime::OnCameraMovementEvent(const CameraMovementEvent& event) {
    if (!mOwner) return;
    mElapsed = 0.0f;
    mDuration = event.mDuration;
    mStartPosition = mOwner->mTransform.mWorldPosition;
    if (!mCamera) return;
    mStartRotation = mOwner->mTransform.mWorldQuat;
    // A part the event does not move gets its start value as target, so the blend holds it in
    // place.
    mTargetPosition = event.mMovePosition ? event.mPosition : mStartPosition;
    mTargetRotation = event.mMoveRotation ? event.mRotation : mStartRotation;
    mEnabled = true;
}

void LookAtWithTime::Update() {
    if (!mCamera || !mOwner) return;
    mElapsed += FrameDt();
    // A zero (or negative) duration arrives at once; the fraction stops at 1
    // so the last frame lands on the pose itself.
    const float f = mDuration > 0.0f ? std::min(mElapsed / mDuration, 1.0f) : 1.0f;
    Transform& transform = mOwner->mTransform;
    transform.SetWorldPosition(glm::vec3(LerpEaseInOut(mStartPosition.x, mTargetPosition.x, f),
                                         LerpEaseInOut(mStartPosition.y, mTargetPosition.y, f),
                                         LerpEaseInOut(mStartPosition.z, mTargetPosition.z, f)));
    // The eased fraction is the slerp weight, which keeps the turn on the same curve as the
    // position.
    transform.SetWorldRotation(glm::slerp(mStartRotation, mTargetRotation, LerpEaseInOut(0.0f, 1.0f, f)));
    if (mElapsed >= mDuration) mEnabled = false;
}
