/*
 * Sends the floor, vehicle and camera events once on entry, then eases the boss to mPositionEnd
 * and asks for WeakPointAppears. OnEnter reads mFloorPattern, so FinalBoss sets it before
 * requesting this state.
 */
#include "game/actors/boss/DamagedCinematic.h"

#include "game/actors/boss/BossEase.h"
#include "game/actors/boss/FloorPatterns.h"
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"

#include <glm/gtc/constants.hpp>

namespace {
// Equal to kDuration, so the floor is given the same 6 s as the glide.
const float kFloorDuration = 6.0f;
}

void DamagedCinematic::OnEnter() {
    Transform& transform = mActor->mTransform;
    glm::vec3 euler = glm::eulerAngles(transform.mWorldQuat);
    // Only the Y angle is replaced, with 90 degrees; X and Z keep their values.
    euler.y = glm::half_pi<float>();
    transform.SetWorldRotationEuler(euler);
    EventDispatcher* dispatcher = EventDispatcher::Instance();
    dispatcher->Trigger(UpdateFloorEvent(FloorPatterns::Damaged(mFloorPattern), kFloorDuration));
    dispatcher->Trigger(
        TransformDurvoEvent(glm::vec3(0.0f, 0.0f, -45.0f), glm::vec3(0.0f, glm::quarter_pi<float>(), 0.0f)));
    dispatcher->Trigger(CameraShowcaseEvent("Damaged"));
}

void DamagedCinematic::OnUpdate() {
    mActor->mTransform.SetWorldPosition(BossEase(mPositionStart, mPositionEnd, mTimeInState / kDuration));
    if (mTimeInState > kDuration) mMachine->RequestState("WeakPointAppears");
}
