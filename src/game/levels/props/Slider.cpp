/*
 * Moves a marker between two stored local positions and lets the inspector capture them from the
 * object's current place.
 */
#include "game/levels/props/Slider.h"

#include "game/levels/props/PropJson.h"
#include "vexlorengine/ecs/GameObject.h"

#include <imgui.h>

void Slider::Toggle() {
    Transform& transform = mOwner->mTransform;
    // mAtOrigin is not saved and starts true, so the first toggle goes to end, wherever the marker
    // stands.
    transform.mPosition = mAtOrigin ? end : origin;
    transform.Update();
    mAtOrigin = !mAtOrigin;
}

void Slider::Edit() {
    ImGui::InputFloat3("Origin", &origin.x, "%.3f");
    if (ImGui::Button("Set actual Pos")) origin = mOwner->mTransform.mPosition;
    ImGui::InputFloat3("End", &end.x, "%.3f");
    // ImGui takes the ID from the whole label but shows only what precedes ##, so the two buttons
    // stay distinct.
    if (ImGui::Button("Set actual Pos##temp")) end = mOwner->mTransform.mPosition;
}

void Slider::ToJson(Json::Value& value) {
    JsonWriteVec3(origin, value["origin"]);
    JsonWriteVec3(end, value["end"]);
}

void Slider::FromJson(Json::Value& value) {
    ReadPropVec3(value, "origin", origin, "Slider");
    ReadPropVec3(value, "end", end, "Slider");
}
