/*
 * Pairs setup on entry with cleanup on exit, so the flat floor, the removed enemies and the hidden
 * weak point follow however the state ends.
 */
#include "game/actors/boss/WeakPointAppears.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/boss/FinalBoss.h"
#include "game/actors/boss/FloorPatterns.h"
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/StateMachine.h"

namespace {
const float kFlattenDuration = 3.0f;
}

void WeakPointAppears::OnEnter() {
    mOwner->ShowWeakPoint(true);
    EventDispatcher::Instance()->Trigger(DurvoBlockEvent(false));
    // A fresh clock gives a full 10 s before the first enemy of this window.
    mEnemyClock = 0.0f;
}

void WeakPointAppears::OnExit() {
    EventDispatcher::Instance()->Trigger(UpdateFloorEvent(FloorPatterns::Flat(), kFlattenDuration));
    mOwner->DespawnEnemies();
    mOwner->ShowWeakPoint(false);
    mOwner->SetDamageParticles(false);
}

void WeakPointAppears::OnUpdate() {
    mEnemyClock += FrameDt();
    if (mEnemyClock > kEnemyPeriod) {
        mEnemyClock = 0.0f;
        mOwner->SpawnFlyingEnemy();
    }
    // The machine finds the next state by this name, so the two must match.
    if (mTimeInState > kWindow) mMachine->RequestState("BackToIdle");
}
