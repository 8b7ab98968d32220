#include "game/levels/minigame/MinigameAddTime.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/RigidBody.h"

void MinigameAddTime::Awake() { mCamera = FindObject("DurvoCamera"); }

void MinigameAddTime::Update() {
    RigidBody* body = mOwner->GetComponent<RigidBody>();
    // A label that cannot fly has nothing to show.
    if (!body) {
        mOwner->mAlive = false;
        return;
    }
    if (mInitialUpSpeed == 0.0f) mInitialUpSpeed = body->mVelocity.y;
    Transform& transform = mOwner->mTransform;
    if (mCamera) transform.LookAt(mCamera->mTransform.mWorldPosition);
    // Not pushed up yet: wait for the push to reach the body.
    if (mInitialUpSpeed <= 0.0f) {
        mInitialUpSpeed = 0.0f;
        return;
    }
    const float u = mInitialUpSpeed;
    const float v = body->mVelocity.y;
    if (v > 0.0f) {
        transform.mScale = mStartScale + (mPeakScale - mStartScale) * (1.0f - v / u);
    } else {
        const float k = 0.2f * (-v) / u;
        transform.mScale = mPeakScale * (1.0f - k);
        if (k > 1.0f) mOwner->mAlive = false;
    }
    transform.Update();
}
