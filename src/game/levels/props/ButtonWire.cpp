/*
 * Colours the pieces of a named wire green on contact with any collider, looking the wire up
 * through the owner's parent each time.
 */
#include "game/levels/props/ButtonWire.h"

#include "game/levels/props/PropInspector.h"
#include "game/levels/props/PropJson.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Material.h"

#include <imgui.h>

void ButtonWire::OnCollisionEnter(Collider* /*other*/) {
    GameObject* parent = mOwner->mParent;
    GameObject* wire = parent ? parent->FindChildByName(mName) : nullptr;
    // Without a parent, or without an object of that name under it, the contact does nothing.
    if (!wire) return;
    // Only direct children that have a Material are coloured; deeper levels are not visited.
    for (GameObject* piece : wire->mChildList) {
        Material* material = piece->GetComponent<Material>();
        if (!material) continue;
        material->mAmbient = glm::vec3(0.0f, 0.5f, 0.0f);
        material->mDiffuse = glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

void ButtonWire::Edit() {
    ImGui::Text("Wire to switch on: ");
    PropInspector::NameField("##ButtonWire", mName);
}

void ButtonWire::ToJson(Json::Value& value) { value["mName"] = mName; }

void ButtonWire::FromJson(Json::Value& value) { ReadEnemyString(value, "mName", mName, "ButtonWire"); }
