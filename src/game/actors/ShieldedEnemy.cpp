/*
 * Sets up a ray in the "RayCast" collision group and stores one speed value. The origin is taken
 * once in Initialize and does not follow the owner later.
 */
#include "game/actors/ShieldedEnemy.h"

#include "game/actors/EnemyJson.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/physics/CollisionSystem.h"

void ShieldedEnemy::Initialize() {
    mRay.mGroup = static_cast<uint32_t>(CollisionSystem::Instance()->GetGroupIndex("RayCast"));
    mRay.mOrigin = mOwner->mTransform.mWorldPosition;
}

void ShieldedEnemy::ToJson(Json::Value& value) { value["mVelocity"] = mVelocity; }

void ShieldedEnemy::FromJson(Json::Value& value) { ReadEnemyFloat(value, "mVelocity", mVelocity, "ShieldedEnemy"); }
