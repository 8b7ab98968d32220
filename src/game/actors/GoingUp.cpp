/*
 * Eases only the world height from start to target; half the time in state is the blend factor, so
 * it reaches 1 at 2 s, just as ChasePlayer is requested.
 */
#include "game/actors/GoingUp.h"

#include "game/actors/FlyingTurret.h"
#include "vexlorengine/core/MathUtils.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"

void GoingUp::OnUpdate() {
    Transform& transform = mTurret->mOwner->mTransform;
    glm::vec3 position = transform.mWorldPosition;
    position.y = LerpEaseInOut(mStartHeight, mTargetHeight, mTimeInState * 0.5f);
    transform.SetWorldPosition(position);
    if (mTimeInState >= kClimbTime) mMachine->RequestState("ChasePlayer");
}
