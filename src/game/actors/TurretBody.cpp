/*
 * Looks up the owner's Path3D once, then steps it each update while mMoving holds.
 */
#include "game/actors/TurretBody.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/Path3D.h"

void TurretBody::Initialize() {
    mPath = mOwner->GetComponent<Path3D>();
    mMoving = true;
}

void TurretBody::Update() {
    if (mMoving && mPath) mPath->FollowPingPong();
}
