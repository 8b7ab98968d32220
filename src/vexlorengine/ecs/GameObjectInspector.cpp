/*
 * Draws the inspector of one object with ImGui and carries out the edits made there. Draw works
 * from top to bottom, and the widgets change the object directly. The archetype name field and the
 * component filter are file statics, so they outlive a frame and a change of object. Deleting a
 * component just marks it dead; the next Draw destroys it before the component list is walked. The
 * archetype and component actions are separate methods that do no drawing themselves.
 */
#include "vexlorengine/ecs/GameObjectInspector.h"

#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"
#include "vexlorengine/ecs/OrientationField.h"

#include <glm/gtc/quaternion.hpp>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <iostream>
#include <memory>

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// Serves as popup title and id: OpenPopup and BeginPopupModal must get the same string at the same
// ImGui id level.
const char* const kJoinPopup = "Add to existing archetype?";

std::string sArchetypeName;
ImGuiTextFilter sComponentFilter;

// The name Crate becomes assets/Archetypes/Crate.json.
std::string ArchetypePath(const std::string& name) { return "assets/Archetypes/" + name + ".json"; }

}  // namespace

void GameObject::EditInspector() { GameObjectInspector::Draw(this); }

std::string& GameObjectInspector::ArchetypeNameField() { return sArchetypeName; }

void GameObjectInspector::Draw(GameObject* object) {
    if (!object) return;
    DrawName(object);
    DrawArchetype(object);
    DrawTags(object);
    DrawTransform(object);
    DrawComponents(object);
    ImGui::Spacing();
    ImGui::Separator();
    ImGui::Spacing();
    DrawAddComponent(object);
}

void GameObjectInspector::DrawName(GameObject* object) {
    ImGui::Text("Name");
    ImGui::SameLine();
    // A std::string field: a long name is neither cut nor overflows.
    ImGui::InputText("##ObjectName", &object->mName);
    ImGui::Text("id: %u", static_cast<unsigned>(object->mId));
}

void GameObjectInspector::DrawArchetype(GameObject* object) {
    if (!ImGui::TreeNode("Archetype")) {
        // While the node is closed the field follows the object: its archetype's name, or its own
        // name if it has none. Once open, the typed text is left alone.
        sArchetypeName = object->mArchetype.empty() ? object->mName : object->mArchetype;
        return;
    }
    if (!object->mArchetype.empty()) {
        DrawLinkedArchetype(object);
    } else {
        DrawMakeArchetype(object);
    }
    ImGui::TreePop();
}

void GameObjectInspector::DrawLinkedArchetype(GameObject* object) {
    ImGui::Text("Current archetype : %s", object->mArchetype.c_str());
    if (ImGui::Button("Update archetype to this")) UpdateArchetype(object);
    ImGui::Separator();
    if (ImGui::Button("Delete from this archetype")) LeaveArchetype(object);
}

void GameObjectInspector::DrawMakeArchetype(GameObject* object) {
    // Field and button are both evaluated before the test below; inside the || the button would
    // not be drawn on the frame Enter is pressed.
    const bool entered = ImGui::InputText("Make Archetype", &sArchetypeName, ImGuiInputTextFlags_EnterReturnsTrue);
    // Below the field: beside it the button runs off the inspector.
    const bool pressed = ImGui::Button("Make it archetype!");
    if ((entered || pressed) && !sArchetypeName.empty()) {
        if (MakeArchetype(object, sArchetypeName) == MakeResult::AlreadyExists) ImGui::OpenPopup(kJoinPopup);
    }
    // Called on each pass, since OpenPopup merely marks the popup open and the modal has to be
    // submitted every frame to stay.
    DrawJoinPopup(object);
}

void GameObjectInspector::DrawJoinPopup(GameObject* object) {
    if (!ImGui::BeginPopupModal(kJoinPopup, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    ImGui::Text("The Archetype %s already exists, do you want to add it there?", sArchetypeName.c_str());
    ImGui::Separator();
    if (ImGui::Button("Yep", ImVec2(80, 0))) {
        JoinArchetype(object, sArchetypeName);
        ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    if (ImGui::Button("Nope", ImVec2(80, 0))) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
}

GameObjectInspector::MakeResult GameObjectInspector::MakeArchetype(GameObject* object, const std::string& name) {
    if (!object || name.empty()) return MakeResult::Refused;
    ObjectManager* manager = ObjectManager::Instance();
    if (manager->FindArchetype(name)) return MakeResult::AlreadyExists;

    const std::string path = ArchetypePath(name);
    // A folder in the name would register the archetype under one name and
    // reload it under another.
    if (name.find_first_of("/\\") != std::string::npos || !FileSystem::IsSafeAssetPath(path)) {
        std::cout << "ERROR: the archetype name " << name << " must be a plain file name inside assets/Archetypes/"
                  << std::endl;
        return MakeResult::Refused;
    }
    // A file of that name that this level has not loaded belongs to another
    // level: load it and ask, rather than write over it.
    if (FileSystem::Exists(path)) {
        // The lookup is repeated after the load: if the archetype is registered now, the caller
        // can offer to join it instead.
        ResourceManager::Instance()->Load(path, ResourceKind::Archetypes);
        if (manager->FindArchetype(name)) return MakeResult::AlreadyExists;
        std::cout << "ERROR: the archetype file " << path << " exists but could not be read; not writing over it"
                  << std::endl;
        return MakeResult::Refused;
    }

    // The resource manager owns the new archetype, so the level's asset list
    // names it when saved and it is freed at shutdown.
    auto* archetype =
        dynamic_cast<Archetype*>(ResourceManager::Instance()->Create(ResourceKind::Archetypes, path));
    // The cast gives null both when nothing was created and when the resource is of another class.
    if (!archetype) {
        std::cout << "ERROR: archetypes cannot be made: no archetype resource kind registered" << std::endl;
        return MakeResult::Refused;
    }
    manager->mArchetypes[name] = archetype;
    // Filled from the object before the object is listed as an instance and before the archetype's
    // own ToJson runs.
    archetype->UpdateFromObject(object);
    archetype->mInstances.push_back(object);
    object->mArchetype = name;
    archetype->ToJson();
    return MakeResult::Made;
}

bool GameObjectInspector::JoinArchetype(GameObject* object, const std::string& name) {
    // Only links: the object's components and children stay as they are. The list is not searched
    // for an earlier entry, so the object must not be an instance already; the inspector offers
    // this for objects with an empty mArchetype.
    Archetype* archetype = ObjectManager::Instance()->FindArchetype(name);
    if (!object || !archetype) return false;
    archetype->mInstances.push_back(object);
    object->mArchetype = name;
    return true;
}

bool GameObjectInspector::UpdateArchetype(GameObject* object) {
    Archetype* archetype = ObjectManager::Instance()->FindArchetype(object->mArchetype);
    if (!archetype) {
        std::cout << "ERROR: it doesnt exist the following archetype (or you are PAUSEDs): " << sArchetypeName
                  << std::endl;
        return false;
    }
    archetype->UpdateFromObject(object);
    return true;
}

void GameObjectInspector::LeaveArchetype(GameObject* object) {
    // The lookup needs the name, so it is cleared last. It is cleared even if the archetype is not
    // found, which brings the object back to the make form.
    if (Archetype* archetype = ObjectManager::Instance()->FindArchetype(object->mArchetype)) {
        archetype->RemoveInstance(object);
    }
    object->mArchetype.clear();
}

void GameObjectInspector::DrawTags(GameObject* object) {
    if (!ImGui::TreeNode("Tags")) return;
    object->mTag.EditTags();
    ImGui::TreePop();
}

void GameObjectInspector::DrawTransform(GameObject* object) {
    Transform& transform = object->mTransform;
    if (ImGui::CollapsingHeader("Transform")) {
        // Edited in place, unlike the scale, which goes through a copy so that ApplyScale can
        // limit it first.
        if (ImGui::InputFloat3("Position", &transform.mPosition.x, "%.3f")) transform.Update();
        float scale[3] = {transform.mScale.x, transform.mScale.y, transform.mScale.z};
        if (ImGui::InputFloat3("Scale", scale, "%.3f")) ApplyScale(object, scale);
        OrientationField::Draw("Orientation", transform);
    }
    if (ImGui::BeginPopupContextItem("Transform options")) {
        if (ImGui::Button("Reset Transform! (careful)")) ResetTransform(object);
        ImGui::EndPopup();
    }
}

// Values below 0.01 become 0.02: 0.005 and -3 both turn into 0.02, while 0.01 stays. This keeps an
// edited scale from being zero, which matters because SetParent divides by the new parent's world
// scale. The caller's array is changed too.
void GameObjectInspector::ApplyScale(GameObject* object, float scale[3]) {
    for (int i = 0; i < 3; ++i) {
        if (scale[i] < 0.01f) scale[i] = 0.02f;
    }
    object->mTransform.mScale = glm::vec3(scale[0], scale[1], scale[2]);
    object->mTransform.Update();
}

// SetRotationEuler is given radians, so 90 degrees is passed as about 1.5708.
void GameObjectInspector::ApplyOrientation(GameObject* object, const float degrees[3]) {
    object->mTransform.SetRotationEuler(glm::vec3(degrees[0], degrees[1], degrees[2]) * kDegreesToRadians);
}

// Resets the local values, so a child ends up at its parent's placement. The quaternion takes w
// first, which makes this one the identity.
void GameObjectInspector::ResetTransform(GameObject* object) {
    Transform& transform = object->mTransform;
    transform.mPosition = glm::vec3(0.0f);
    transform.mScale = glm::vec3(1.0f);
    transform.mQuat = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    transform.Update();
}

void GameObjectInspector::DestroyDeadComponents(GameObject* object) {
    auto entry = object->mComponentMap.begin();
    while (entry != object->mComponentMap.end()) {
        // Saved before the erase, which invalidates entry; upper_bound finds the next component
        // even when this key is gone.
        const TypeDescriptor* key = entry->first;
        if (!entry->second->mAlive) {
            // Out of the map first, so its destructor never finds itself.
            std::unique_ptr<Component> doomed = std::move(entry->second);
            object->mComponentMap.erase(entry);
            doomed.reset();
        }
        // A destructor may add or remove components: resume by key.
        entry = object->mComponentMap.upper_bound(key);
    }
}

void GameObjectInspector::DrawComponents(GameObject* object) {
    DestroyDeadComponents(object);
    object->ForEachComponent([](Component* component) {
        const std::string name = component->GetTypeName();
        // Two components may use the same widget labels: keep their ids apart.
        ImGui::PushID(name.c_str());
        // Its close button sets mAlive to false, as the menu entry does. The component is not
        // destroyed here, while it is still being drawn, but by DestroyDeadComponents at the next
        // Draw.
        const bool open = ImGui::CollapsingHeader(name.c_str(), &component->mAlive);
        if (ImGui::BeginPopupContextItem("Component options")) {
            if (ImGui::Button("Delete Component")) component->mAlive = false;
            ImGui::Spacing();
            if (ImGui::Button("Close")) ImGui::CloseCurrentPopup();
            ImGui::EndPopup();
        }
        if (open && component->mAlive) component->Edit();
        ImGui::PopID();
    });
}

// Order matters: inserting sets the owner, then come Initialize, the optional hook and Awake.
// False means a null object, a class already present or one the registry could not build, and the
// object is then unchanged.
bool GameObjectInspector::AddComponent(GameObject* object, const std::string& className) {
    if (!object || object->GetComponentByName(className)) return false;
    std::unique_ptr<Component> built = ComponentRegistry::Instance()->Build(className);
    if (!built) return false;
    Component* component = object->InsertComponent(std::move(built));
    if (!component) return false;
    component->Initialize();
    if (ObjectModelHooks::Get().componentAdded) ObjectModelHooks::Get().componentAdded(component);
    component->Awake();
    return true;
}

void GameObjectInspector::DrawAddComponent(GameObject* object) {
    const float width = ImGui::GetWindowWidth() - 20.0f;
    ImGui::BeginChild("##AddComponentBox", ImVec2(width, 235.0f), true);
    sComponentFilter.Draw("##ComponentFilter");
    if (ImGui::BeginListBox("##ComponentList", ImVec2(ImGui::GetWindowWidth() - 19.0f, 200.0f))) {
        for (const auto& entry : ComponentRegistry::Instance()->mBuilders) {
            const std::string& className = entry.first;
            if (!sComponentFilter.PassFilter(className.c_str())) continue;
            const bool present = object->GetComponentByName(className) != nullptr;
            // A class the object already has is shown as selected, and clicking it does nothing.
            if (ImGui::Selectable(className.c_str(), present) && !present) {
                AddComponent(object, className);
                sComponentFilter.Clear();
            }
        }
        // EndListBox belongs inside the if, while EndChild is called whatever BeginChild returned.
        ImGui::EndListBox();
    }
    ImGui::EndChild();
}
