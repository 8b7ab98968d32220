/*
 * Moves the actor between two fixed points by the time spent in the state, then hands over to
 * RotationOnPlace by name. mRotationPoint has to be set before the state runs.
 */
#include "game/levels/cinematics/GoToRotationPoint.h"

#include "vexlorengine/core/MathUtils.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"

// Kept from entry because the easing needs a fixed start; the live position changes every frame.
void GoToRotationPoint::OnEnter() { mStart = mActor->mTransform.mWorldPosition; }

void GoToRotationPoint::OnUpdate() {
    const float t = mTimeInState / kDuration;
    mActor->mTransform.SetWorldPosition(glm::vec3(LerpEaseInOut(mStart.x, mRotationPoint.x, t),
                                                  LerpEaseInOut(mStart.y, mRotationPoint.y, t),
                                                  LerpEaseInOut(mStart.z, mRotationPoint.z, t)));
    if (mTimeInState > kDuration) mMachine->RequestState("RotationOnPlace");
}
