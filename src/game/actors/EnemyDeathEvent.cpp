/*
 * Keeps a reaction object's name in the level data and resolves it to a handle in Awake, so an
 * edited name takes effect at the next Awake.
 */
#include "game/actors/EnemyDeathEvent.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/EnemyJson.h"
#include <imgui.h>

void EnemyDeathEvent::Awake() { mReactionObject = FindObject(mReactionObjectName); }

void EnemyDeathEvent::ToJson(Json::Value& value) { value["mReactionObjectName"] = mReactionObjectName; }

void EnemyDeathEvent::FromJson(Json::Value& value) {
    ReadEnemyString(value, "mReactionObjectName", mReactionObjectName, "EnemyDeathEvent");
}

void EnemyDeathEvent::Edit() {
    ImGui::Text("Reaction Object Name: ");
    // The field holds at most 99 characters.
    char buffer[100] = {};
    // std::string::copy writes no terminator; the zeroed buffer and its reserved last byte supply
    // one.
    mReactionObjectName.copy(buffer, sizeof(buffer) - 1);
    ImGui::SetNextItemWidth(-1.0f);
    if (ImGui::InputText("##enemyDeathEvent", buffer, sizeof(buffer))) mReactionObjectName = buffer;
}
