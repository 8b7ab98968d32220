/*
 * Entering this state resets the arena through a run of events and moves the boss; the update only
 * waits out the state's duration before asking for the circling state, and leaving restores the
 * idle screen face.
 */
#include "game/actors/boss/LifeDecreased.h"

#include "game/actors/boss/FloorPatterns.h"
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"

namespace {
// Half of the state's 6 seconds, so the flattening is timed to end before circling resumes.
const float kFlattenDuration = 3.0f;
const float kDurvoHealth = 50.0f;
}  // namespace

void LifeDecreased::OnEnter() {
    EventDispatcher* dispatcher = EventDispatcher::Instance();
    dispatcher->Trigger(UpdateFloorEvent(FloorPatterns::Flat(), kFlattenDuration));
    dispatcher->Trigger(CameraShowcaseEvent("LifeDecreased"));
    mActor->mTransform.SetWorldPosition(glm::vec3(0.0f, 94.405f, 100.0f));
    dispatcher->Trigger(TransformDurvoEvent(glm::vec3(0.0f, 0.0f, -45.0f), glm::vec3(0.0f)));
    dispatcher->Trigger(ChangeAnimationEvent(ScreenDamaged));
    dispatcher->Trigger(SetDurvoLifeEvent(kDurvoHealth));
}

void LifeDecreased::OnExit() { EventDispatcher::Instance()->Trigger(ChangeAnimationEvent(ScreenIdle)); }

void LifeDecreased::OnUpdate() {
    if (mTimeInState > kDuration) mMachine->RequestState("RotatingAroundIdle");
}
