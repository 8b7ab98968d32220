/*
 * Turns the hammer from mUp to mDown over mTimeForFalling, with the "kills" collider enabled
 * between entry and exit, then requests HammerWaiting.
 */
#include "game/levels/props/HammerFalling.h"

#include "game/levels/PickupLook.h"
#include "game/levels/props/Hammer.h"
#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"
#include "vexlorengine/physics/Collider.h"

namespace {
Collider* KillsCollider(Hammer* hammer) {
    GameObject* kills = hammer->mOwner->FindChildByName("kills");
    return kills ? kills->GetComponent<Collider>() : nullptr;
}
}  // namespace

void HammerFalling::OnEnter() {
    if (!mOwner) return;
    if (Collider* kills = KillsCollider(mOwner)) kills->mEnabled = true;
}

void HammerFalling::OnUpdate() {
    if (!mOwner) return;
    const float share = mTimeForFalling > 0.0f ? mTimeInState / mTimeForFalling : 1.0f;
    // Squaring the share gives the acceleration: halfway through the time, only 0.25 of the swing
    // is done.
    mOwner->mOwner->mTransform.SetRotation(glm::slerp(mUp, mDown, glm::min(share, 1.0f) * glm::min(share, 1.0f)));
    // Tested before the end of the fall, so a long frame that jumps from 0.9 past 1 still pushes.
    if (!mPushed && share > kPushAt) {
        mOwner->Push();
        mPushed = true;
    }
    if (share < 1.0f) return;
    mOwner->mOwner->mTransform.SetRotation(mDown);
    // Makes the next fall push again.
    mPushed = false;
    mMachine->RequestState("HammerWaiting");
}

void HammerFalling::OnExit() {
    if (!mOwner) return;
    PickupLook::SwitchOffCollider(KillsCollider(mOwner));
    mOwner->mOwner->mTransform.SetRotation(mDown);
    if (mOwner->mHitSound) mOwner->mHitSound->PlaySound();
}
