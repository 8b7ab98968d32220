/*
 * Jitters a floor tile for a while, then asks for the Falling state.
 */
#include "game/levels/props/Shaking.h"

#include "game/levels/props/DestroyableFloor.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/StateMachine.h"

void Shaking::OnUpdate() {
    if (!mOwner) return;
    Transform& transform = mOwner->mOwner->mTransform;
    const float x = RandomFloat(-0.1f, 0.1f);
    const float z = RandomFloat(-0.1f, 0.1f);
    // Taken from the rest position each time, so the offsets of up to 0.1 do not add up to a
    // drift.
    transform.mPosition = mOwner->mRestPosition + glm::vec3(x, 0.0f, z);
    transform.Update();
    if (mTimeInState > mShakeTime) mMachine->RequestState("Falling");
}
