#pragma once
// Where the editor's windows open the first time, before "imgui.ini" knows
// them: without it every window would open on top of the others.
class EditorLayout {
public:
    enum Slot { Left, Right, BottomLeft };
    // Call right before the window's Begin.
    static void Place(Slot slot);
};
