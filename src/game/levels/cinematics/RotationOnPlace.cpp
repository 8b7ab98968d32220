/*
 * Lifts the actor along an eased path while its spin builds up, then asks the machine for
 * "FallInside". OnExit hands the speed reached to that state, so the turning does not break off
 * between the two.
 */
#include "game/levels/cinematics/RotationOnPlace.h"

#include "game/levels/cinematics/FallInside.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/MathUtils.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"

void RotationOnPlace::OnEnter() {
    mSpinSpeed = 0.0f;
    mStart = mActor->mTransform.mWorldPosition;
    mEnd = mStart + glm::vec3(0.0f, kRise, 0.0f);
}

void RotationOnPlace::OnUpdate() {
    const float dt = FrameRateController::Instance()->mDt;
    const float t = mTimeInState / kDuration;
    Transform& transform = mActor->mTransform;
    transform.SetWorldPosition(glm::vec3(LerpEaseInOut(mStart.x, mEnd.x, t), LerpEaseInOut(mStart.y, mEnd.y, t),
                                         LerpEaseInOut(mStart.z, mEnd.z, t)));
    // The speed grows before it is applied. After the full 4 s at 2 radians per second squared it
    // is about 8 radians a second.
    mSpinSpeed += kSpinUp * dt;
    transform.RotateWorldAxis(mSpinSpeed * dt, glm::vec3(0.0f, 1.0f, 0.0f));
    if (mTimeInState > kDuration) mMachine->RequestState("FallInside");
}

void RotationOnPlace::OnExit() {
    if (auto* fall = dynamic_cast<FallInside*>(mMachine->GetState("FallInside"))) fall->mSpinSpeed = mSpinSpeed;
}
