/*
 * Gives the editor its dark look with red accents by writing sizes and colours into the current
 * ImGui context's style. All values are absolute, so applying them again changes nothing, but a
 * newly created context starts with ImGui's defaults and needs another call.
 */
#include "vexlorengine/editor/EditorStyle.h"

#include <imgui.h>

namespace {

void ApplyScalars(ImGuiStyle& style) {
    // Multiplies the alpha of the colours below, so the game shows through: the window
    // background's 0.94 ends up as about 0.705.
    style.Alpha = 0.75f;
    style.WindowPadding = ImVec2(12.0f, 10.0f);
    style.WindowRounding = 5.0f;
    style.WindowBorderSize = 0.0f;
    style.WindowTitleAlign = ImVec2(0.5f, 0.5f);
    // Child windows keep a border while windows, popups, frames and tabs have none, so the Border
    // colour shows mainly around child areas.
    style.ChildBorderSize = 1.0f;
    style.PopupRounding = 2.0f;
    style.PopupBorderSize = 0.0f;
    style.FramePadding = ImVec2(6.25f, 3.25f);
    style.FrameRounding = 6.0f;
    style.FrameBorderSize = 0.0f;
    style.ItemSpacing = ImVec2(14.0f, 6.0f);
    style.ItemInnerSpacing = ImVec2(7.0f, 7.0f);
    style.IndentSpacing = 22.0f;
    style.ScrollbarSize = 15.0f;
    style.ScrollbarRounding = 12.0f;
    style.GrabMinSize = 8.0f;
    style.GrabRounding = 12.0f;
    style.TabRounding = 6.0f;
    style.TabBorderSize = 0.0f;
}

// Expects the style's whole colour array, indexed by ImGuiCol. Entries not assigned here keep the
// value they had.
void ApplyColours(ImVec4* c) {
    c[ImGuiCol_Text] = ImVec4(1.0f, 1.0f, 1.0f, 1.0f);
    c[ImGuiCol_TextDisabled] = ImVec4(0.5f, 0.5f, 0.5f, 1.0f);
    c[ImGuiCol_WindowBg] = ImVec4(0.06f, 0.06f, 0.06f, 0.94f);
    // Alpha 0 makes child areas fully transparent; the white has no effect until the alpha is
    // raised.
    c[ImGuiCol_ChildBg] = ImVec4(1.0f, 1.0f, 1.0f, 0.0f);
    c[ImGuiCol_PopupBg] = ImVec4(0.08f, 0.08f, 0.08f, 0.94f);
    c[ImGuiCol_Border] = ImVec4(0.0f, 0.0f, 0.0f, 1.0f);
    c[ImGuiCol_BorderShadow] = ImVec4(0.0f, 0.0f, 0.0f, 1.0f);
    c[ImGuiCol_FrameBg] = ImVec4(0.451f, 0.451f, 0.451f, 1.0f);
    // Hovering darkens a field and lets more show through, while the active state below is lighter
    // than the resting one.
    c[ImGuiCol_FrameBgHovered] = ImVec4(0.349f, 0.349f, 0.349f, 0.6706f);
    c[ImGuiCol_FrameBgActive] = ImVec4(0.702f, 0.702f, 0.702f, 0.702f);
    c[ImGuiCol_TitleBg] = ImVec4(0.0f, 0.0f, 0.0f, 1.0f);
    c[ImGuiCol_TitleBgActive] = ImVec4(0.1686f, 0.1686f, 0.1686f, 1.0f);
    c[ImGuiCol_TitleBgCollapsed] = ImVec4(0.0f, 0.0f, 0.0f, 0.5098f);
    c[ImGuiCol_MenuBarBg] = ImVec4(0.14f, 0.14f, 0.14f, 1.0f);
    c[ImGuiCol_ScrollbarBg] = ImVec4(0.02f, 0.02f, 0.02f, 0.53f);
    c[ImGuiCol_ScrollbarGrab] = ImVec4(0.31f, 0.31f, 0.31f, 1.0f);
    c[ImGuiCol_ScrollbarGrabHovered] = ImVec4(0.41f, 0.41f, 0.41f, 1.0f);
    c[ImGuiCol_ScrollbarGrabActive] = ImVec4(0.51f, 0.51f, 0.51f, 1.0f);
    c[ImGuiCol_CheckMark] = ImVec4(0.7255f, 0.7765f, 0.8235f, 1.0f);
    c[ImGuiCol_SliderGrab] = ImVec4(0.6667f, 0.6706f, 0.6745f, 1.0f);
    c[ImGuiCol_SliderGrabActive] = ImVec4(0.3098f, 0.3098f, 0.3098f, 1.0f);
    c[ImGuiCol_Button] = ImVec4(0.451f, 0.451f, 0.451f, 1.0f);
    c[ImGuiCol_ButtonHovered] = ImVec4(0.349f, 0.349f, 0.349f, 0.6706f);
    c[ImGuiCol_ButtonActive] = ImVec4(0.5412f, 0.5451f, 0.549f, 1.0f);
    // Hover uses the same red and differs only in alpha: 0.5294 against 0.6275.
    c[ImGuiCol_Header] = ImVec4(0.9843f, 0.1804f, 0.1804f, 0.5294f);
    c[ImGuiCol_HeaderHovered] = ImVec4(0.9843f, 0.1804f, 0.1804f, 0.6275f);
    c[ImGuiCol_HeaderActive] = ImVec4(1.0f, 0.0f, 0.0f, 0.549f);
    // All three states are equal, so a separator does not react to the pointer.
    c[ImGuiCol_Separator] = ImVec4(1.0f, 1.0f, 1.0f, 0.5137f);
    c[ImGuiCol_SeparatorHovered] = ImVec4(1.0f, 1.0f, 1.0f, 0.5137f);
    c[ImGuiCol_SeparatorActive] = ImVec4(1.0f, 1.0f, 1.0f, 0.5137f);
    c[ImGuiCol_ResizeGrip] = ImVec4(0.3961f, 0.3961f, 0.3961f, 0.9216f);
    c[ImGuiCol_ResizeGripHovered] = ImVec4(0.7961f, 0.8039f, 0.8157f, 0.6941f);
    c[ImGuiCol_ResizeGripActive] = ImVec4(0.7961f, 0.8039f, 0.8157f, 1.0f);
    c[ImGuiCol_Tab] = ImVec4(0.3318f, 0.171f, 0.171f, 0.9059f);
    c[ImGuiCol_TabHovered] = ImVec4(0.502f, 0.102f, 0.102f, 0.8196f);
    c[ImGuiCol_TabActive] = ImVec4(0.5012f, 0.1012f, 0.1012f, 0.8196f);
    c[ImGuiCol_TabUnfocused] = ImVec4(0.0664f, 0.0342f, 0.0342f, 0.9812f);
    c[ImGuiCol_TabUnfocusedActive] = ImVec4(0.3333f, 0.1725f, 0.1725f, 0.9059f);
    c[ImGuiCol_PlotLines] = ImVec4(0.61f, 0.61f, 0.61f, 1.0f);
    c[ImGuiCol_PlotLinesHovered] = ImVec4(1.0f, 0.43f, 0.35f, 1.0f);
    c[ImGuiCol_PlotHistogram] = ImVec4(0.9f, 0.7f, 0.0f, 1.0f);
    c[ImGuiCol_PlotHistogramHovered] = ImVec4(1.0f, 0.6f, 0.0f, 1.0f);
    c[ImGuiCol_TextSelectedBg] = ImVec4(0.6824f, 0.2078f, 0.2824f, 0.3961f);
    c[ImGuiCol_DragDropTarget] = ImVec4(0.6824f, 0.2078f, 0.2824f, 0.902f);
    c[ImGuiCol_NavHighlight] = ImVec4(0.26f, 0.59f, 0.98f, 1.0f);
    c[ImGuiCol_NavWindowingHighlight] = ImVec4(1.0f, 1.0f, 1.0f, 0.7f);
    c[ImGuiCol_NavWindowingDimBg] = ImVec4(0.8f, 0.8f, 0.8f, 0.2f);
    // A pale veil over everything behind an open modal, such as the pause save question.
    c[ImGuiCol_ModalWindowDimBg] = ImVec4(0.8f, 0.8f, 0.8f, 0.35f);
}

} // namespace

void ApplyEditorStyle() {
    // GetStyle needs a current context, so without one the call does nothing.
    if (!ImGui::GetCurrentContext()) return;
    // Must stay a reference: changes to a copy would never reach the context.
    ImGuiStyle& style = ImGui::GetStyle();
    ApplyScalars(style);
    ApplyColours(style.Colors);
}
