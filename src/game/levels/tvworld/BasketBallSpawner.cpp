/*
 * Brings the basketball back to the spawner's place. Activate does so at once and arms the
 * spawner; from then on a ChangeTVWorldEvent that reports being outside the TV world does it
 * again.
 */
#include "game/levels/tvworld/BasketBallSpawner.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/RigidBody.h"

#include <iostream>

BasketBallSpawner::BasketBallSpawner() { korb::Listen(this, mHandlers, &BasketBallSpawner::OnChangeTVWorldEvent); }

// The listener is registered for this object, so it must be removed before the object goes.
BasketBallSpawner::~BasketBallSpawner() { korb::StopListening<ChangeTVWorldEvent>(this); }

void BasketBallSpawner::Awake() {
    mBall = FindObject("BasketBall");
    if (!mBall) std::cout << "Warning: BasketBallSpawner " << mOwner->mName << " found no BasketBall" << std::endl;
    mActivated = false;
}

void BasketBallSpawner::Activate() {
    mActivated = true;
    PutBallBack();
}

void BasketBallSpawner::OnChangeTVWorldEvent(const ChangeTVWorldEvent& event) {
    if (!event.mInTVWorld && mActivated) PutBallBack();
}

void BasketBallSpawner::PutBallBack() {
    if (!mBall || !mOwner) return;
    mBall->mTransform.SetWorldPosition(mOwner->mTransform.mWorldPosition);
    if (RigidBody* body = mBall->GetComponent<RigidBody>()) {
        // Without this the ball would go on with its old motion from the new place.
        body->mForce = glm::vec3(0.0f);
        body->mVelocity = glm::vec3(0.0f);
    }
}
