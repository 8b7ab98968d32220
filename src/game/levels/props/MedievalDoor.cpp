/*
 * Swings a door between two orientations fixed in Awake, by slerp. Activate and Deactivate pick
 * the direction through Swing, which enables the component; Update advances mProgress and disables
 * it again at the end.
 */
#include "game/levels/props/MedievalDoor.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/ecs/GameObject.h"

#include <cmath>

namespace {
constexpr float kSwingPerSecond = 0.2f;

// q normalised, or the identity when it has no length.
glm::quat SafeNormalize(const glm::quat& q) {
    const float length = glm::length(q);
    return length > 0.0f ? q / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}
}  // namespace

void MedievalDoor::Awake() {
    mEnabled = false;
    mProgress = 0.0f;
    mClosed = mOwner->mTransform.mWorldQuat;
    const float half = std::sqrt(2.0f) / 2.0f;
    // The factor is 90 degrees about X (half is the cosine and sine of 45), and on the right it
    // turns about the door's own axis.
    mOpen = SafeNormalize(mClosed * glm::quat(half, half, 0.0f, 0.0f));
    mOpening = true;
}

void MedievalDoor::Activate() {
    if (mEnabled && mOpening) return;
    Swing(true);
}

void MedievalDoor::Deactivate() {
    if (mEnabled && !mOpening) return;
    Swing(false);
}

// Turned back at 0.3, the door goes on from 0.7 of the other way, the same angle. Before the first
// opening, 0 becomes 1 and a Deactivate leaves it closed.
void MedievalDoor::Swing(bool opening) {
    mEnabled = true;
    // Mirrored, so that a turn back starts from the current angle.
    if (mOpening != opening) mProgress = std::fabs(1.0f - mProgress);
    mOpening = opening;
}

void MedievalDoor::Update() {
    mProgress += kSwingPerSecond * FrameDt();
    if (mProgress >= 1.0f) {
        mProgress = 1.0f;
        mEnabled = false;
    }
    const glm::quat rotation =
        mOpening ? glm::slerp(mClosed, mOpen, mProgress) : glm::slerp(mOpen, mClosed, mProgress);
    mOwner->mTransform.SetRotation(rotation);
}
