/*
 * Shows the object hierarchy as a tree and lets the mouse select, copy, delete, re-parent and
 * reorder objects. Draw walks the root's children and DrawNode recurses from there; for one object
 * it runs the context menu, the click, the drag and drop, the children and last the reorder slot.
 * The selection lives in the editor: mSelected is the anchor for range clicks, mMultiSelection the
 * set that a drop moves. Starting a drag sets mDragging, which brings up the reorder slots until
 * the button is released. The statics hold only the state of the two add forms.
 */
#include "vexlorengine/editor/ObjectTreeWindow.h"

#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/editor/Editor.h"
#include "vexlorengine/editor/EditorLayout.h"

#include <algorithm>
#include <cstdint>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <vector>

bool ObjectTreeWindow::sAdding = false;
std::string ObjectTreeWindow::sNewName;
std::string ObjectTreeWindow::sChildName;

namespace {

// The drag source and both kinds of drop target must use this same string, or ImGui will not
// deliver the drop.
const char* const kPayloadType = "Dragging_object";

// True in the frame of the press as well as while the key stays down; a test for Held alone would
// miss the first frame.
bool Down(int key) {
    const KeyState state = InputManager::Instance()->GetKey(key);
    return state == Pressed || state == Held;
}

bool Contains(const std::vector<GameObject*>& list, const GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

void RemoveAll(std::vector<GameObject*>& list, const GameObject* object) {
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

// The object itself does not count, so a selected node without selected children can still be
// folded.
bool HoldsSelectedDescendant(const Editor& editor, const GameObject* object) {
    for (const GameObject* member : editor.mMultiSelection)
        if (member != object && object->FindChildById(member->mId)) return true;
    return false;
}

void Spacings(int count) {
    for (int i = 0; i < count; ++i) ImGui::Spacing();
}

} // namespace

// Window -------------------------------------------------------------------------

void ObjectTreeWindow::Draw(Editor& editor) {
    EditorLayout::Place(EditorLayout::Left);
    if (ImGui::Begin("Objects")) {
        if (GameObject* root = ObjectManager::Instance()->mRoot) {
            // Nodes may add objects (copies, children) while the list is walked.
            const std::vector<GameObject*> children = root->mChildList;
            for (GameObject* child : children)
                if (child->mAlive) DrawNode(editor, child);
        }
        ImGui::Spacing();
        ImGui::Separator();
        ImGui::Spacing();
        DrawAddObject(editor);

        // Delete typed into a text field edits the text, not the tree.
        const bool typing = ImGui::GetIO().WantTextInput;
        if (ImGui::IsWindowFocused() && !typing && InputManager::Instance()->GetKey(SDLK_DELETE) == Pressed)
            editor.DeleteSelection();
    }
    // ImGui wants End after every Begin of a window, even one that returned false, so it stands
    // outside the if.
    ImGui::End();
    // Cleared after the nodes are drawn: in the frame of the release the reorder slots must still
    // appear, or a drop on one of them would be lost.
    if (!ImGui::IsMouseDown(0)) editor.mDragging = false;
}

void ObjectTreeWindow::DrawAddObject(Editor& editor) {
    // The flag keeps the form open over the following frames, since the button returns true only
    // in the frame of the click.
    if (ImGui::Button("+ Add Object")) sAdding = true;
    if (!sAdding) return;
    // As wide as the window and as tall as its field, two buttons and the
    // spacing between them, so neither the label nor "Close" is cut off.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float height = 3.0f * ImGui::GetFrameHeightWithSpacing() + 4.0f * style.ItemSpacing.y +
                         2.0f * style.WindowPadding.y;
    ImGui::BeginChild("AddingObject", ImVec2(0.0f, height), true);
    // A negative width ends the field that far from the right edge, leaving just enough room for
    // its label.
    ImGui::SetNextItemWidth(-(ImGui::CalcTextSize("Name").x + style.ItemInnerSpacing.x));
    const bool entered = ImGui::InputText("Name", &sNewName, ImGuiInputTextFlags_EnterReturnsTrue);
    const bool pressed = ImGui::Button("Add it!");
    // AddObject returns null for an empty name; the form then stays open with its text.
    if ((pressed || entered) && AddObject(editor, sNewName)) {
        sAdding = false;
        sNewName.clear();
    }
    Spacings(4);
    if (ImGui::Button("Close")) {
        sAdding = false;
        sNewName.clear();
    }
    ImGui::EndChild();
}

GameObject* ObjectTreeWindow::AddObject(Editor& editor, const std::string& name) {
    if (name.empty()) return nullptr;
    ObjectManager* manager = ObjectManager::Instance();
    GameObject* object = manager->CreateObject(name, manager->mRoot);
    if (object) editor.SelectOnly(object);
    return object;
}

// Node ---------------------------------------------------------------------------

void ObjectTreeWindow::DrawNode(Editor& editor, GameObject* object) {
    const bool hasChildren = !object->mChildList.empty();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnDoubleClick | ImGuiTreeNodeFlags_OpenOnArrow;
    if (object == editor.mSelected || Contains(editor.mMultiSelection, object)) flags |= ImGuiTreeNodeFlags_Selected;
    // A leaf pushes nothing onto ImGui's tree stack, so it must not be popped. That is why open
    // below also requires hasChildren: it then means that a TreePop is due.
    if (!hasChildren)
        flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_Bullet | ImGuiTreeNodeFlags_NoTreePushOnOpen;
    // A node that holds a selected object cannot be folded away.
    if (HoldsSelectedDescendant(editor, object)) ImGui::SetNextItemOpen(true);

    // The id after ## is not displayed but keeps objects of the same name apart: "Crate" with id
    // 12 becomes "Crate##12" and reads "Crate".
    const std::string label = object->mName + "##" + std::to_string(object->mId);
    const bool open = ImGui::TreeNodeEx(label.c_str(), flags) && hasChildren;
    // Asked right after the node because ImGui answers for the last item drawn; the context menu
    // adds items of its own.
    const bool clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);

    // False means that the object was just deleted, so it must not be touched again; only the open
    // tree level still has to be popped.
    if (!DrawContextMenu(editor, object)) {
        if (open) ImGui::TreePop();
        return;
    }
    if (clicked) {
        const bool ctrl = Down(SDLK_LCTRL) || Down(SDLK_RCTRL);
        const bool shift = Down(SDLK_LSHIFT) || Down(SDLK_RSHIFT);
        Click(editor, object, ctrl, shift);
    }
    DrawDragAndDrop(editor, object);
    if (open) {
        // A copy, because drawing a child can add to or reorder the list, which would invalidate
        // the iterators of the loop.
        const std::vector<GameObject*> children = object->mChildList;
        for (GameObject* child : children) DrawNode(editor, child);
    }
    // Drawn after the children and before TreePop, so the slot of an open node lies below its
    // whole subtree.
    DrawReorderSlot(editor, object);
    if (open) ImGui::TreePop();
}

bool ObjectTreeWindow::DrawContextMenu(Editor& editor, GameObject* object) {
    // Called without an ID, it attaches to the last item, the tree node, and opens on a right
    // click.
    if (!ImGui::BeginPopupContextItem()) return true;
    // mSelected points to this object while its menu is drawn and gets the former value back at
    // the end. "Select Object" works by changing the value to be restored. Deleting returns before
    // that step, so the selection stays as DeleteSelection leaves it.
    GameObject* restore = editor.mSelected;
    editor.mSelected = object;

    if (ImGui::Button("Copy Object")) object->Clone(object->mParent);
    if (ImGui::Button("Add Child")) ImGui::OpenPopup("Adding child");
    // Runs inside the context menu's popup, at the same ID level as the OpenPopup call; elsewhere
    // the name "Adding child" would give another ID and the popup would not open.
    DrawAddChildPopup(object);
    if (ImGui::Button("Delete Object")) {
        editor.DeleteSelection();
        ImGui::EndPopup();
        return false;
    }
    if (ImGui::Button("Select Object")) restore = object;
    Spacings(4);
    if (ImGui::Button("Close")) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    editor.mSelected = restore;
    return true;
}

void ObjectTreeWindow::DrawAddChildPopup(GameObject* object) {
    if (!ImGui::BeginPopup("Adding child")) return;
    const bool entered = ImGui::InputText("Name", &sChildName, ImGuiInputTextFlags_EnterReturnsTrue);
    const bool pressed = ImGui::Button("Add it!");
    if (pressed || entered) {
        ObjectManager::Instance()->CreateObject(sChildName, object);
        sChildName.clear();
        ImGui::CloseCurrentPopup();
    }
    Spacings(4);
    if (ImGui::Button("Close")) {
        sChildName.clear();
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

void ObjectTreeWindow::DrawDragAndDrop(Editor& editor, GameObject* object) {
    if (ImGui::BeginDragDropSource()) {
        editor.mDragging = true;
        const int32_t id = static_cast<int32_t>(object->mId);
        ImGui::SetDragDropPayload(kPayloadType, &id, sizeof id);
        ImGui::Text("Move or make %s item child", object->mName.c_str());
        ImGui::EndDragDropSource();
    }
    if (ImGui::BeginDragDropTarget()) {
        // The payload only tells that an object of this tree was dropped. What moves is
        // mMultiSelection, so a drag carries all selected objects, not just the one under the
        // mouse.
        if (ImGui::AcceptDragDropPayload(kPayloadType)) DropOnto(editor, object);
        ImGui::EndDragDropTarget();
    }
}

void ObjectTreeWindow::DrawReorderSlot(Editor& editor, GameObject* object) {
    if (!editor.mDragging || object == editor.mSelected || !object->mParent) return;
    const std::vector<GameObject*>& siblings = object->mParent->mChildList;
    auto self = std::find(siblings.begin(), siblings.end(), object);
    // No slot where a drop would change nothing: with siblings A, B, C and B dragged, the slot
    // after A is left out and the one after C is shown.
    if (self != siblings.end() && self + 1 != siblings.end() && *(self + 1) == editor.mSelected) return;

    // All slots share one button label, so the object's id is pushed to tell them apart.
    ImGui::PushID(static_cast<int>(object->mId));
    ImGui::Button("##ReorderSlot", ImVec2(40.0f, 5.0f));
    if (ImGui::BeginDragDropTarget()) {
        if (ImGui::AcceptDragDropPayload(kPayloadType)) ReorderAfter(editor, object);
        ImGui::EndDragDropTarget();
    }
    ImGui::PopID();
}

// Selection ------------------------------------------------------------------------

bool ObjectTreeWindow::IsSelectedInEditor(const Editor& editor, const GameObject* object) {
    // The object counts as selected if it or an ancestor is in the selection. The walk ends at a
    // missing parent or at id 0, which is not tested itself.
    for (const GameObject* up = object; up && up->mId != 0; up = up->mParent)
        if (Contains(editor.mMultiSelection, up)) return true;
    return false;
}

// Works through the whole subtree, but leaves the object itself in the selection.
void ObjectTreeWindow::DeselectDescendants(Editor& editor, GameObject* object) {
    for (GameObject* child : object->mChildList) {
        DeselectDescendants(editor, child);
        RemoveAll(editor.mMultiSelection, child);
    }
}

void ObjectTreeWindow::Click(Editor& editor, GameObject* object, bool ctrl, bool shift) {
    std::vector<GameObject*>& selection = editor.mMultiSelection;
    if (ctrl && shift) return;
    if (shift && editor.mSelected) {
        GameObject* anchor = editor.mSelected;
        GameObject* parent = object->mParent;
        // A range exists only among children of one parent; a shift click elsewhere changes
        // nothing.
        if (!parent || parent != anchor->mParent) return;
        const std::vector<GameObject*>& siblings = parent->mChildList;
        const auto from = std::find(siblings.begin(), siblings.end(), object) - siblings.begin();
        const auto to = std::find(siblings.begin(), siblings.end(), anchor) - siblings.begin();
        // Walks from the clicked object towards the anchor and stops before it. With siblings A to
        // D, anchor B and a click on D, from is 3 and to is 1, so D and C are added. mSelected
        // stays B, and the next shift click starts from the same anchor.
        const long step = from < to ? 1 : -1;
        for (long i = from; i != to; i += step)
            if (!Contains(selection, siblings[i])) selection.push_back(siblings[i]);
        return;
    }
    if (ctrl) {
        // An object below a selected one is not added, and adding an object drops its descendants.
        // Ctrl clicks thus never put an object next to its own ancestor, which would make a drop
        // move it twice.
        const bool parentSelected = object->mParent && IsSelectedInEditor(editor, object->mParent);
        if (object != editor.mSelected && !Contains(selection, object) && !parentSelected) {
            selection.push_back(object);
            DeselectDescendants(editor, object);
            editor.mSelected = object;
            return;
        }
        RemoveAll(selection, object);
        // If the removed object was the anchor, the first remaining member takes over, or none
        // when the selection is empty.
        if (object == editor.mSelected) editor.mSelected = selection.empty() ? nullptr : selection.front();
        return;
    }
    // A plain click on a member keeps the whole selection, so that pressing the mouse on it can
    // start a drag of all members.
    if (!Contains(selection, object)) editor.SelectOnly(object);
}

// Drops ------------------------------------------------------------------------------

void ObjectTreeWindow::DropOnto(Editor& editor, GameObject* object) {
    const std::vector<GameObject*> members = editor.mMultiSelection;
    for (GameObject* member : members) {
        // An object cannot go below itself or below its own descendant, as that would close a loop
        // in the tree; such members are skipped and the others still move.
        if (member == object || member->FindChildById(object->mId)) continue;
        // The call reads from the new parent's side: object becomes the parent of member.
        object->SetParent(member);
    }
}

void ObjectTreeWindow::ReorderAfter(Editor& editor, GameObject* object) {
    GameObject* parent = object->mParent;
    if (!parent) return;
    // The object after which the next member goes. It advances with each placed member, which
    // keeps their selection order: with siblings A, B, C, D, dropping A and C after D gives B, D,
    // A, C.
    GameObject* previous = object;
    const std::vector<GameObject*> members = editor.mMultiSelection;
    for (GameObject* member : members) {
        if (member == object || member == parent || parent->IsDescendantOf(member)) continue;
        // SetParent keeps the world placement and links the transform to the
        // new parent, so nothing refers to the old parent afterwards.
        if (member->mParent != parent && !parent->SetParent(member)) continue;
        std::vector<GameObject*>& siblings = parent->mChildList;
        // Taken out first, then the position is looked up: erasing shifts the elements, so an
        // iterator found earlier would no longer be valid. It also leaves the member in the list
        // just once.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), member), siblings.end());
        auto after = std::find(siblings.begin(), siblings.end(), previous);
        siblings.insert(after == siblings.end() ? siblings.end() : after + 1, member);
        previous = member;
    }
}
