/*
 * Gives the next ImGui window an opening place for one of three slots; FirstUseEver lets a stored
 * or user-chosen layout win.
 */
#include "vexlorengine/editor/EditorLayout.h"

#include <imgui.h>

void EditorLayout::Place(Slot slot) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float top = 30.0f;
    switch (slot) {
    case Left:
        ImGui::SetNextWindowPos(ImVec2(10.0f, top), ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize(ImVec2(320.0f, display.y * 0.6f), ImGuiCond_FirstUseEver);
        break;
    case Right:
        // 420 wide plus a margin of 10: a display 1920 across puts x at 1490.
        ImGui::SetNextWindowPos(ImVec2(display.x - 430.0f, top), ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize(ImVec2(420.0f, display.y * 0.8f), ImGuiCond_FirstUseEver);
        break;
    case BottomLeft:
        ImGui::SetNextWindowPos(ImVec2(10.0f, display.y - 230.0f), ImGuiCond_FirstUseEver);
        break;
    }
}
