/*
 * Draws the editor's form for adding a resource by hand: a row of kinds, a file name and a button.
 * The chosen kind and typed name are kept in file-level variables because the form is rebuilt on
 * every call. The kind picks both the folder and the map the resource goes to.
 */
#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/core/ResourceManager.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <iostream>
#include <string>

namespace {

ResourceKind sSelectedKind = ResourceKind::Textures;
std::string sFileName;

}  // namespace

void ResourceManager::EditAddResource() {
    if (!ImGui::TreeNode("Add Resource")) return;
    for (int kind = 0; kind < kResourceKindCount; ++kind) {
        if (kind > 0) ImGui::SameLine();
        const ResourceKind current = static_cast<ResourceKind>(kind);
        // The explicit text size keeps each entry as wide as its name, so the kinds fit side by
        // side.
        if (ImGui::Selectable(ResourceKindName(current), current == sSelectedKind, 0,
                              ImGui::CalcTextSize(ResourceKindName(current)))) {
            sSelectedKind = current;
        }
    }
    const std::string folder = std::string("assets/") + ResourceKindName(sSelectedKind) + "/";
    ImGui::InputText(folder.c_str(), &sFileName);
    if (ImGui::Button("Add it!") && !sFileName.empty()) {
        // Textures and "a.png" give "assets/Textures/a.png".
        const std::string path = folder + sFileName;
        // The asset list and the archetype save would name this path later.
        if (FileSystem::IsSafeAssetPath(path)) {
            Load(path, sSelectedKind);
        } else {
            std::cout << "ERROR: the resource " << path << " is outside assets/; not added" << std::endl;
        }
        sFileName.clear();
    }
    // Needed only when TreeNode returned true, hence the early return above.
    ImGui::TreePop();
}
