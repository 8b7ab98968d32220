/*
 * Gives enemies a shared hit pulse, one carried drop and a death step. StartHitPulse only raises a
 * flag; UpdateHitPulse advances the clock, scales the owner around mBaseScale and clears the flag
 * at the end. CreateDrop makes the collectible ahead of time, and DropCollectible later moves it
 * to the enemy and releases it. Die frees or marks the owner, then follows its EnemyDeathEvent to
 * a Reaction and activates that.
 */
#include "game/actors/Enemy.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/EnemyDeathEvent.h"
#include "game/levels/DroppedCollectible.h"
#include "game/levels/Reaction.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/ecs/ObjectPool.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <iostream>

namespace {
const char* const kDropArchetype = "DroppedCollectible";
}

void Enemy::Awake() {
    mPulseClock = 0.0f;
    // The pulse swells from this scale and returns to it, so a subclass with its own Awake has to
    // call this one.
    mBaseScale = mOwner->mTransform.mWorldScale;
}

void Enemy::Update() { UpdateHitPulse(); }

void Enemy::UpdateHitPulse() {
    if (!mHitPulse) return;
    if (mPulseClock >= kPulseTime) {
        mHitPulse = false;
        mPulseClock = 0.0f;
        // The last swell step stops short of 180 degrees; without this the
        // enemy would stay slightly swollen until its next hit.
        mOwner->mTransform.SetWorldScale(mBaseScale);
        return;
    }
    // The clock's milliseconds are read as degrees, so the pulse follows half a sine: nothing at
    // 0, 0.5 added to each axis at 90, almost nothing near 180.
    const float swell = 0.5f * std::sin(mPulseClock * glm::pi<float>() / 180.0f);
    mOwner->mTransform.SetWorldScale(mBaseScale + glm::vec3(swell));
    mPulseClock += FrameDt() * 1000.0f;
}

void Enemy::Die() {
    if (mPool) {
        mPool->Free(mOwner);
    } else {
        mOwner->mAlive = false;
    }
    TriggerDeathReaction();
}

void Enemy::TriggerDeathReaction() {
    EnemyDeathEvent* death = mOwner->GetComponent<EnemyDeathEvent>();
    if (!death) return;
    GameObject* target = death->mReactionObject;
    if (!target) {
        std::cout << "ERROR: In Button: " << mOwner->mName
                  << " reaction object not available: " << death->mReactionObjectName << std::endl;
        return;
    }
    Reaction* reaction = target->GetDerivedComponent<Reaction>();
    if (!reaction) {
        std::cout << "ERROR: In Button: " << mOwner->mName
                  << " reaction object does not have any reaction component: " << target->mName << std::endl;
        return;
    }
    reaction->Activate();
}

void Enemy::CreateDrop() {
    if (!mDropsScrew || mDroppedCollectible) return;
    Archetype* archetype = ObjectManager::Instance()->FindArchetype(kDropArchetype);
    if (!archetype) {
        // Levels without collectibles run on; the enemy simply drops nothing.
        std::cout << "ERROR: " << mOwner->mName << " drops nothing: archetype " << kDropArchetype
                  << " not found" << std::endl;
        return;
    }
    mDroppedCollectible = archetype->Instantiate(mOwner->mTransform.mWorldPosition);
    if (!mDroppedCollectible) return;
    mDropId = mDroppedCollectible->mId;
    if (auto* dropped = mDroppedCollectible->GetComponent<DroppedCollectible>()) dropped->SetDropper(mOwner);
}

GameObject* Enemy::LiveDrop() const {
    if (!mDroppedCollectible || !ObjectManager::Instance()->mRoot) return nullptr;
    GameObject* found = ObjectManager::Instance()->FindById(mDropId);
    // The id has to lead back to the very object that was created; any other result counts as
    // gone.
    return found == mDroppedCollectible ? found : nullptr;
}

void Enemy::DropCollectible() {
    if (!mDropsScrew) return;
    // Cleared before the lookup, so a second call does nothing even when the drop was already
    // gone.
    mDropsScrew = false;
    GameObject* drop = LiveDrop();
    if (!drop) return;
    // The drop was placed where the enemy stood when it was created, so it is brought to the
    // enemy's present position before release.
    drop->mTransform.SetWorldPosition(mOwner->mTransform.mWorldPosition);
    if (auto* dropped = drop->GetComponent<DroppedCollectible>()) dropped->Drop(glm::vec3(0.0f));
}
