/*
 * Moves one tile vertically over a set time, easing from its current height to the target. MoveTo
 * records both ends and enables the component; Update disables it again on arrival.
 */
#include "game/actors/boss/RisingFloor.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/core/MathUtils.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Collider.h"

void RisingFloor::Awake() {
    mEnabled = false;
    mTimer = 0.0f;
}

void RisingFloor::MoveTo(float y, float duration) {
    // Starting from the present position lets a new move take over from an unfinished one without
    // a jump.
    mStartPosition = mOwner->mTransform.mPosition;
    mTargetPosition = mStartPosition;
    mTargetPosition.y = y;
    mTimer = 0.0f;
    mDuration = duration;
    mEnabled = true;
    // A rising tile is solid from the start, so nothing ends up inside it.
    if (y > kSolidHeight) {
        if (Collider* collider = mOwner->GetComponent<Collider>()) collider->mEnabled = true;
    }
}

void RisingFloor::Update() {
    mTimer += FrameDt();
    Transform& transform = mOwner->mTransform;
    // A duration of 0 fails this test, so the tile snaps to its target and the division is not
    // reached.
    if (mTimer < mDuration) {
        transform.mPosition.y = LerpEaseInOut(mStartPosition.y, mTargetPosition.y, mTimer / mDuration);
        transform.Update();
        return;
    }
    transform.mPosition.y = mTargetPosition.y;
    transform.Update();
    // A sinking tile stays solid until it has arrived, and only then lets things through.
    if (mTargetPosition.y <= kSolidHeight) {
        if (Collider* collider = mOwner->GetComponent<Collider>()) {
            collider->mEnabled = false;
            collider->ClearContacts();
        }
    }
    mEnabled = false;
}
