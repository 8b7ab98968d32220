#include "vexlorengine/ecs/TagList.h"

#include "vexlorengine/ecs/Manager.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

void TagList::EditTags() {
    ObjectManager* manager = ObjectManager::Instance();
    std::size_t i = 0;
    while (i < mTags.size()) {
        // A list read from a file may hold a tag twice: keep the buttons apart.
        ImGui::PushID(std::to_string(i).c_str());
        const std::string tag = mTags[i];
        ImGui::Text("%s", tag.c_str());
        ImGui::SameLine();
        const bool erase = ImGui::Button(("Delete " + tag).c_str());
        ImGui::PopID();
        if (erase) {
            manager->RemoveFromTag(mOwner, tag);
            mTags.erase(mTags.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    // Each field leaves room for its label, so nothing runs off the window.
    const float labelGap = ImGui::GetStyle().ItemInnerSpacing.x;
    ImGui::SetNextItemWidth(-(ImGui::CalcTextSize("Add existing Tag").x + labelGap));
    if (ImGui::BeginCombo("Add existing Tag", "Add Existing Tag")) {
        for (const auto& entry : manager->mTagIndex) {
            if (ImGui::Selectable(entry.first.c_str())) AddTag(entry.first);
        }
        ImGui::EndCombo();
    }
    ImGui::SetNextItemWidth(-(ImGui::CalcTextSize("New Tag").x + labelGap));
    const bool entered = ImGui::InputText("New Tag", &mNewTag, ImGuiInputTextFlags_EnterReturnsTrue);
    // Below the field, where the inspector never cuts it off.
    if (ImGui::Button("Save new tag") || entered) {
        if (!mNewTag.empty()) AddTag(mNewTag);
        mNewTag.clear();
    }
}
