/*
 * Turns one contact into the start of the fight, then switches off the colliders of both trigger
 * and start platform through a shared helper.
 */
#include "game/actors/boss/FinalBossActivator.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/boss/FinalBoss.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"
#include "vexlorengine/physics/RigidBody.h"

namespace {

void SwitchOff(Collider* collider) {
    if (!collider) return;
    collider->mEnabled = false;
    collider->ClearContacts();
}

}  // namespace

void FinalBossActivator::OnCollisionEnter(Collider* other) {
    (void)other;
    BaseAudioEngine::Instance()->PlayLevelMusic();
    GameObject* boss = FindObject("FinalBoss");
    GameObject* start = FindObject("LevelStart");
    if (!boss) return;
    if (FinalBoss* fight = boss->GetComponent<FinalBoss>()) fight->mEnabled = true;
    SwitchOff(mOwner->GetComponent<Collider>());
    // A missing platform ends the method here, with the boss already enabled and this trigger
    // already off.
    if (!start) return;
    if (RigidBody* body = start->GetComponent<RigidBody>()) body->SetState(Dynamic);
    SwitchOff(start->GetComponent<Collider>());
}
