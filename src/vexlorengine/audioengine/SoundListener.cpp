#include "vexlorengine/audioengine/SoundListener.h"

#include "vexlorengine/audioengine/AudioImplementation.h"
#include "vexlorengine/audioengine/AudioSystem.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/ecs/GameObject.h"

void SoundListener::Initialize() {
    mTransform = mOwner ? &mOwner->mTransform : nullptr;
    if (!mTransform) return;
    mPreviousPosition = mTransform->mWorldPosition;
    Apply(glm::vec3(0.0f));
}

void SoundListener::Update() {
    if (!mTransform) return;
    const glm::vec3 position = mTransform->mWorldPosition;
    const float dt = FrameRateController::Instance()->mDt;
    const glm::vec3 velocity = dt > 0.0f ? (position - mPreviousPosition) / dt : glm::vec3(0.0f);
    mPreviousPosition = position;
    Apply(velocity);
}

void SoundListener::Apply(const glm::vec3& velocity) {
    AudioSystem* system = AudioImplementation::Instance()->mSystem.get();
    if (!system || !system->IsInitialized()) return;
    const glm::vec3 position = mTransform->mWorldPosition;
    const glm::vec3 forward = Forward();
    AudioImplementation::Check(system->Set3DListenerAttributes(0, &position, &velocity, &forward, &mTransform->mUp));
}

// A camera looks down its object's -Z, so an ear on a camera faces that way;
// with the object's own forward it would hear left and right swapped.
glm::vec3 SoundListener::Forward() const {
    const bool onCamera = mOwner && mOwner->GetComponentByName("Camera") != nullptr;
    return onCamera ? -mTransform->mForward : mTransform->mForward;
}
