#pragma once
/*
 * NameCombo: the inspectors' combo over a registry keyed by name (models,
 * shaders, textures, fonts). Calls choose with the picked name.
 */
#include <imgui.h>

#include <string>

template <class Registry, class Choose>
void NameCombo(const char* label, const std::string& current, const Registry& registry, Choose choose) {
    if (!ImGui::BeginCombo(label, current.c_str())) return;
    for (const auto& entry : registry) {
        const bool selected = entry.first == current;
        if (ImGui::Selectable(entry.first.c_str(), selected)) choose(entry.first);
        if (selected) ImGui::SetItemDefaultFocus();
    }
    ImGui::EndCombo();
}
