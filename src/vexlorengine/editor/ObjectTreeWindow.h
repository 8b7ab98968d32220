#pragma once
/*
 * ObjectTreeWindow: the "Objects" window. The level's tree below the root
 * as ImGui tree nodes, where objects are selected (click, Shift for a run
 * of siblings, Ctrl to add or remove one), copied, given children, deleted,
 * reparented by drag and drop and reordered through the slots that appear
 * below the nodes while a drag is on. Deleting only marks objects dead.
 */
#include <string>

class Editor;
class GameObject;

class ObjectTreeWindow {
public:
    static void Draw(Editor& editor);
    // One object's node, its context menu, clicks, drag and drop and, when
    // open, its children.
    static void DrawNode(Editor& editor, GameObject* object);

    // The object or one of its ancestors below the root is selected.
    static bool IsSelectedInEditor(const Editor& editor, const GameObject* object);
    static void DeselectDescendants(Editor& editor, GameObject* object);

    // The effect of a left click on the node of object.
    static void Click(Editor& editor, GameObject* object, bool ctrl, bool shift);
    // The selection dropped onto object: every member becomes its child.
    static void DropOnto(Editor& editor, GameObject* object);
    // The selection dropped on the slot below object: every member becomes
    // its next sibling, keeping its place in the world.
    static void ReorderAfter(Editor& editor, GameObject* object);
    // "+ Add Object": a new object under the root, selected. Empty names
    // are refused.
    static GameObject* AddObject(Editor& editor, const std::string& name);

private:
    static void DrawAddObject(Editor& editor);
    // False when "Delete Object" ended the node for this frame.
    static bool DrawContextMenu(Editor& editor, GameObject* object);
    static void DrawAddChildPopup(GameObject* object);
    static void DrawDragAndDrop(Editor& editor, GameObject* object);
    static void DrawReorderSlot(Editor& editor, GameObject* object);

    static bool sAdding;
    static std::string sNewName;
    static std::string sChildName;
};
