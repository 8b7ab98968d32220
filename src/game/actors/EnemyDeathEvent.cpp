#include "game/actors/EnemyDeathEvent.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/EnemyJson.h"

void EnemyDeathEvent::Awake() { mReactionObject = FindObject(mReactionObjectName); }

void EnemyDeathEvent::ToJson(Json::Value& value) { value["mReactionObjectName"] = mReactionObjectName; }

void EnemyDeathEvent::FromJson(Json::Value& value) {
    ReadEnemyString(value, "mReactionObjectName", mReactionObjectName, "EnemyDeathEvent");
}
