/*
 * Adds up frame time and, past the lifetime, frees the object to its pool or marks it dead.
 */
#include "game/actors/boss/FreeExplosion.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/ObjectPool.h"

void FreeExplosion::Awake() { mClock = 0.0f; }

void FreeExplosion::Update() {
    mClock += FrameDt();
    if (mClock <= kLifeTime) return;
    if (mPool) {
        mPool->Free(mOwner);
    } else {
        mOwner->mAlive = false;
    }
}
