/*
 * Plays the boss's end on three separate clocks. Timeline moves mTimeInState forward by hand, so
 * the turn and the explosions keep clocks of their own that run in real time. Explosions come from
 * the pool owned by FinalBoss, and each one taken is told which pool it came from.
 */
#include "game/actors/boss/Death.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/boss/BossEase.h"
#include "game/actors/boss/FinalBoss.h"
#include "game/actors/boss/FloorPatterns.h"
#include "game/actors/boss/FreeExplosion.h"
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/ObjectPool.h"
#include "vexlorengine/graphics/TextureComponent.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace {

const float kFlattenDuration = 5.0f;
const char* const kDeathFace = "BossDeath";

// Both ends are possible: a draw of kMax gives exactly 1.
float Draw() { return static_cast<float>(Random::Next15()) / static_cast<float>(Random::kMax); }

}  // namespace

void Death::OnEnter() {
    EventDispatcher* dispatcher = EventDispatcher::Instance();
    dispatcher->Trigger(UpdateFloorEvent(FloorPatterns::Flat(), kFlattenDuration));
    // The same point at which BackToIdle ends by default.
    mActor->mTransform.SetWorldPosition(glm::vec3(0.0f, 94.405f, 100.0f));
    dispatcher->Trigger(CameraShowcaseEvent("Death"));
    dispatcher->Trigger(ChangeAnimationEvent(ScreenDeath));
    dispatcher->Trigger(
        TransformDurvoEvent(glm::vec3(0.0f, 0.0f, -6.0f), glm::vec3(0.0f, glm::quarter_pi<float>(), 0.0f)));
    mStartingQuat = mActor->mTransform.mWorldQuat;
    mRotationClock = 0.0f;
    // The first explosion comes on the first update.
    mExplosionClock = mExplosionInterval;
    TextureComponent* left = FindChildComponent<TextureComponent>(mActor, "ScreenLeft");
    TextureComponent* right = FindChildComponent<TextureComponent>(mActor, "ScreenRight");
    // The screens are stored only as a pair; with one missing, both pointers stay as they were and
    // Timeline checks each for null.
    if (left && right) {
        mLeftScreen = left;
        mRightScreen = right;
    }
}

void Death::OnUpdate() {
    const float dt = FrameDt();
    Timeline();
    Transform& transform = mActor->mTransform;
    transform.SetWorldPosition(transform.mWorldPosition - glm::vec3(0.0f, kSinkSpeed * dt, 0.0f));
    mRotationClock += dt;
    // The turn stops being written once the clock reaches 7 s, so the easing fraction stays below
    // 1. The sinking above has no such end.
    if (mRotationClock < kTurnTime) {
        transform.SetWorldRotation(BossEase(mStartingQuat, mEndingQuat, mRotationClock / kTurnTime));
    }
    Explode(dt);
}

// In real time the steps fall at about 5, 6 and 13 s, because the first two jumps put the clock 2
// s ahead.
void Death::Timeline() {
    // The clock jumps past each moment, so each step happens once: the right
    // screen goes dark 1 s and the portal shows 8 s after the left screen.
    if (mTimeInState >= 5.0f && mTimeInState < 6.0f) {
        if (mLeftScreen) mLeftScreen->SetTexture(kDeathFace);
        mTimeInState = 6.0f;
    }
    if (mTimeInState >= 7.0f && mTimeInState < 8.0f) {
        if (mRightScreen) mRightScreen->SetTexture(kDeathFace);
        mTimeInState = 8.0f;
    }
    if (mTimeInState >= 15.0f && mTimeInState < 16.0f) {
        EventDispatcher::Instance()->Trigger(CameraShowcaseEvent("FinalPortal"));
        mTimeInState = 16.0f;
    }
}

void Death::Explode(float dt) {
    mExplosionClock += dt;
    if (mExplosionClock < mExplosionInterval) return;
    // The wait shrinks from 2 to 1.25, then 0.5, then 0.1, where max holds it because 0.5 - 0.75
    // is negative. Explosions therefore come at about 0, 1.25, 1.75 and 1.85 s.
    if (mExplosionInterval > kShortestInterval) {
        mExplosionInterval = std::max(kShortestInterval, mExplosionInterval - kIntervalStep);
    }
    mExplosionClock = 0.0f;
    // A draw of 0 gives -10 and a draw of kMax gives 120, the offset along the boss's forward
    // axis.
    const float k = static_cast<float>(Random::Next15()) * 130.0f / static_cast<float>(Random::kMax) - 10.0f;
    const float z = 2.0f * Draw() - 1.0f;
    const float y = 2.0f * Draw() - 1.0f;
    const float x = Draw() - 1.0f;
    const glm::vec3 raw(x, y, z);
    // Normalizing a zero vector would divide by zero, so that draw bursts on the axis itself.
    const glm::vec3 direction = glm::length(raw) > 0.0f ? glm::normalize(raw) : glm::vec3(0.0f);
    ObjectPool* pool = mOwner->mExplosionPool.get();
    if (!pool) return;
    const Transform& transform = mActor->mTransform;
    const glm::vec3 at =
        transform.mWorldPosition + k * transform.mForward + mOwner->mRadiusOfExplosions * direction;
    GameObject* explosion = pool->Take(at);
    if (!explosion) return;
    // FinalBoss::ReleasePools clears this pointer before the pool is destroyed.
    if (FreeExplosion* free = explosion->GetComponent<FreeExplosion>()) free->mPool = pool;
}
