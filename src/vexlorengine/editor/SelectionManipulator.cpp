#include "vexlorengine/editor/SelectionManipulator.h"

#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/editor/Editor.h"
#include "vexlorengine/editor/TransformGizmo.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/physics/Path3D.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <imgui.h>

bool SelectionManipulator::sMoving = false;
std::vector<glm::vec3> SelectionManipulator::sScaleStart;

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

bool ShiftDown() {
    InputManager* input = InputManager::Instance();
    auto down = [input](int key) {
        const KeyState state = input->GetKey(key);
        return state == Pressed || state == Held;
    };
    return down(SDLK_LSHIFT) || down(SDLK_RSHIFT);
}

bool UnderRoot(const GameObject* object) {
    return object->mParent && object->mParent->mId == 0;
}

} // namespace

void SelectionManipulator::Manipulate(Editor& editor) {
    if (!editor.mCamera || !editor.mSelected) return;
    if (editor.mPathMode && editor.mPath && !editor.mPath->mAllowObjectGizmo) return;
    // An inspector with a gizmo of its own (a kamikaze's trigger area) asks
    // the object's gizmo to step aside through its path.
    const Path3D* ownPath = editor.mSelected->GetComponent<Path3D>();
    if (!editor.mPathMode && ownPath && !ownPath->mAllowObjectGizmo) return;

    const ImVec2 display = ImGui::GetIO().DisplaySize;
    TransformGizmo::SetRect(0.0f, 0.0f, display.x, display.y);
    editor.mMode = GizmoMode::World;
    const float* snap = editor.mUseSnap ? editor.mSnap : nullptr;
    const float* view = glm::value_ptr(editor.mCamera->mWorldToCamera);
    const float* projection = glm::value_ptr(editor.mCamera->mCameraToWindow);

    if (editor.mOperation == GizmoOperation::Rotate && editor.mMultiSelection.size() == 1 &&
        UnderRoot(editor.mSelected)) {
        RotateSingle(editor, view, projection, snap);
    } else {
        ThroughPivot(editor, view, projection, snap);
    }
}

void SelectionManipulator::RotateSingle(Editor& editor, const float* view, const float* projection,
                                        const float* snap) {
    Transform& transform = editor.mSelected->mTransform;
    glm::mat4 matrix = transform.mModel;
    const glm::mat4 before = matrix;
    TransformGizmo::Interact(view, projection, GizmoOperation::Rotate, editor.mMode, glm::value_ptr(matrix), snap);
    // Written back only when the gizmo turned it, so an idle gizmo never
    // rounds the rotation through Euler angles.
    if (std::memcmp(&before, &matrix, sizeof matrix) == 0) return;
    float translation[3], rotation[3], scale[3];
    TransformGizmo::DecomposeMatrix(glm::value_ptr(matrix), translation, rotation, scale);
    transform.SetWorldRotationEuler(glm::vec3(rotation[0], rotation[1], rotation[2]) * kDegToRad);
}

void SelectionManipulator::ThroughPivot(Editor& editor, const float* view, const float* projection,
                                        const float* snap) {
    std::vector<GameObject*>& selection = editor.mMultiSelection;
    // "Select Object" can leave an inspected object without a selection:
    // there is nothing to move then.
    if (selection.empty()) return;

    glm::vec3 centroid(0.0f);
    for (GameObject* member : selection) centroid += member->mTransform.mWorldPosition;
    centroid /= static_cast<float>(selection.size());
    editor.mPivot.SetWorldPosition(centroid);
    const glm::vec3 pivotPosition = editor.mPivot.mWorldPosition;
    const glm::vec3 pivotScale = editor.mPivot.mWorldScale;

    glm::mat4 matrix = editor.mPivot.mModel;
    TransformGizmo::Interact(view, projection, editor.mOperation, editor.mMode, glm::value_ptr(matrix), snap);
    float t[3], r[3], s[3];
    TransformGizmo::DecomposeMatrix(glm::value_ptr(matrix), t, r, s);

    if (editor.mOperation == GizmoOperation::Scale) {
        if (!TransformGizmo::IsUsing()) {
            sScaleStart.clear();
            return;
        }
        if (sScaleStart.size() != selection.size()) {
            sScaleStart.clear();
            for (GameObject* member : selection) sScaleStart.push_back(member->mTransform.mWorldScale);
        }
        // The gizmo's factor counts from the start of the drag (and stays
        // above zero): it multiplies the scales the drag began with, so a
        // held drag stays where the mouse is.
        const glm::vec3 factor = glm::vec3(s[0], s[1], s[2]) / pivotScale;
        for (std::size_t i = 0; i < selection.size(); ++i) {
            Transform& transform = selection[i]->mTransform;
            const glm::vec3 world = sScaleStart[i] * factor;
            transform.mScale = transform.mParent ? world / transform.mParent->mWorldScale : world;
            transform.Update();
        }
        return;
    }
    if (editor.mOperation != GizmoOperation::Translate) return;

    const glm::vec3 delta = glm::vec3(t[0], t[1], t[2]) - pivotPosition;
    if (delta == glm::vec3(0.0f)) {
        if (!ImGui::IsMouseDown(0)) sMoving = false;
        return;
    }
    if (sMoving || !ShiftDown()) {
        for (GameObject* member : selection)
            member->mTransform.SetWorldPosition(member->mTransform.mWorldPosition + delta);
    } else {
        // The copies start on top of the originals and are what moves from
        // the next frame on.
        for (GameObject*& member : selection) {
            GameObject* copy = member->Clone(member->mParent);
            if (!copy) continue;
            copy->mTransform.Update();
            member = copy;
        }
        editor.mSelected = selection.front();
    }
    sMoving = true;
}
