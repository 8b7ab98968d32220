/*
 * Runs the in-game level editor as a single shared object whose Update is called once a frame.
 * Each update first drops links to objects that no longer exist, then either draws the optional
 * overlay in Play mode or runs the full editing pass: camera, shortcuts, gizmo and windows. The
 * selection, the edited path and the editor camera are plain pointers to things the editor does
 * not own, so the order of steps matters wherever one of them can destroy objects. Drawing of the
 * menu, object tree, path and segment windows is handed to helpers that receive the editor itself.
 * Deleting only marks objects as not alive, and saving a paused game waits for a confirmation.
 */
#include "vexlorengine/editor/Editor.h"

#include "vexlorengine/core/EngineHooks.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/LevelLoader.h"
#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/editor/EditorLayout.h"
#include "vexlorengine/editor/EditorStyle.h"
#include "vexlorengine/editor/FpsGraph.h"
#include "vexlorengine/editor/MenuBar.h"
#include "vexlorengine/editor/ObjectTreeWindow.h"
#include "vexlorengine/editor/PathEditorWindow.h"
#include "vexlorengine/editor/SegmentEditor.h"
#include "vexlorengine/editor/SelectionManipulator.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/CameraSetup.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/ParticleSystem.h"
#include "vexlorengine/physics/Path3D.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <imgui.h>
#include <iostream>
#include <unordered_set>

namespace {

// The shared instance. The constructor sets it and the destructor clears it, so Existing can
// report null without creating an editor.
Editor* gEditor = nullptr;

const char* const kEditorCameraArchetype = "EditorCamera";
const char* const kEditorCameraFile = "assets/Archetypes/EditorCamera.json";
constexpr float kFocusDistance = 15.0f;

// The inspector of the selected object, once the object model offers one.
template <class T>
auto CallInspector(T* object, int) -> decltype(object->EditInspector(), bool()) {
    // Takes part in overload resolution only if T has EditInspector. The literal 0 passed by the
    // caller is an int, so this version is preferred over the long one whenever both are
    // available.
    object->EditInspector();
    return true;
}
// The fallback for a type without EditInspector; returning false tells the caller to show the
// object's name instead.
template <class T>
bool CallInspector(T*, long) {
    return false;
}

// Gathers every descendant of object, but not object itself, so the scene root never counts as a
// live selection. The path is only compared by address and never dereferenced, which lets the
// caller pass one that may already be destroyed.
void CollectLive(GameObject* object, std::unordered_set<const GameObject*>& live, Path3D* path, bool& pathFound) {
    for (GameObject* child : object->mChildList) {
        live.insert(child);
        if (path && !pathFound && child->GetComponent<Path3D>() == path) pathFound = true;
        CollectLive(child, live, path, pathFound);
    }
}

bool CtrlHeld(InputManager* input) {
    return input->GetKey(SDLK_LCTRL) == Held || input->GetKey(SDLK_RCTRL) == Held;
}

// Counts Pressed as well as Held, so a Shift that is still in its Pressed state already keeps a
// chord from being taken for plain Ctrl.
bool ShiftHeld(InputManager* input) {
    return input->GetKey(SDLK_LSHIFT) == Held || input->GetKey(SDLK_RSHIFT) == Held ||
           input->GetKey(SDLK_LSHIFT) == Pressed || input->GetKey(SDLK_RSHIFT) == Pressed;
}

bool KeyPressed(InputManager* input, int key) {
    return input->GetKey(key) == Pressed;
}

glm::vec3 CameraForward(const GameObject* cameraObject) {
    return cameraObject->mTransform.mWorldQuat * glm::vec3(0.0f, 0.0f, -1.0f);
}


} // namespace

// Life -------------------------------------------------------------------------

Editor* Editor::Instance() {
    if (!gEditor) gEditor = new Editor();
    return gEditor;
}

Editor* Editor::Existing() {
    return gEditor;
}

void Editor::Destroy() {
    // The destructor resets gEditor, so a second call deletes null and does nothing, and a later
    // Instance builds a new editor.
    delete gEditor;
}

void Editor::SaveCurrentLevel() {
    // A path test has moved its object away from where it was placed.
    if (Editor* editor = Existing()) editor->StopPathTest();
    // The hook is the program's SaveLevel; tests put their own in its place.
    EngineHooks& hooks = EngineHooks::Get();
    if (hooks.saveLevel)
        hooks.saveLevel();
    else
        SaveLevel();
}

// While paused this only records the request; ShowPauseSaveConfirmation opens the dialog later in
// the frame and does the saving. In other modes the level is saved at once.
void Editor::RequestSave() {
    if (GlobalSettings::Instance()->mEngineMode == EngineMode::Pause) {
        mPauseSaveRequested = true;
        return;
    }
    SaveCurrentLevel();
}

void Editor::ShowPauseSaveConfirmation() {
    const char* const title = "Save the paused game?";
    // OpenPopup is called once per request. Leaving the flag set would reopen the dialog on the
    // next frame after it was closed.
    if (mPauseSaveRequested) {
        ImGui::OpenPopup(title);
        mPauseSaveRequested = false;
    }
    const ImVec2 centre = ImGui::GetMainViewport()->GetCenter();
    ImGui::SetNextWindowPos(centre, ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    // EndPopup may only follow a successful begin, so a closed dialog returns here.
    if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    ImGui::TextUnformatted("The level is saved as the game stands now:");
    ImGui::TextUnformatted("enemies that died are gone and moved objects stay where they are.");
    InputManager* input = InputManager::Instance();
    // The button stands left of the || so that it is drawn every frame; with the key first, a key
    // press would skip drawing it.
    const bool save = ImGui::Button("Save") || KeyPressed(input, SDLK_RETURN);
    ImGui::SameLine();
    const bool cancel = ImGui::Button("Cancel") || KeyPressed(input, SDLK_ESCAPE);
    if (save) {
        SaveCurrentLevel();
        ImGui::CloseCurrentPopup();
    } else if (cancel) {
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

void Editor::TogglePathMode(Path3D* path) {
    // Must be worked out before LeavePathMode clears both fields. In path mode on path A, passing
    // A again gives false and just leaves, while passing B gives true, so A is closed and B
    // opened.
    const bool entering = !mPathMode || path != mPath;
    LeavePathMode();
    if (!entering) return;
    mPathMode = true;
    mPath = path;
}

void Editor::LeavePathMode() {
    // Comes first because stopping a test needs mPath, which is cleared below.
    StopPathTest();
    // An open point section had taken the object gizmo away.
    if (mPath) mPath->mAllowObjectGizmo = true;
    mPathMode = false;
    mPath = nullptr;
    mSelectedSegment = nullptr;
}

void Editor::StopPathTest() {
    // SetTestPath is called only when a test is running and its path is still linked; the flag is
    // cleared in either case.
    if (mTestPath && mPath) PathEditorWindow::SetTestPath(*this, false);
    mTestPath = false;
}

// Clears the links directly instead of calling LeavePathMode, which would write to the path
// through mPath.
void Editor::ResetForLevelLoad() {
    Editor* editor = Instance();
    editor->mPathMode = false;
    editor->mSelectedSegment = nullptr;
    editor->mSelected = nullptr;
    editor->mMultiSelection.clear();
    editor->mDragging = false;
    // The old level's path is gone with its objects.
    editor->mPath = nullptr;
    editor->mTestPath = false;
    editor->mCamera = nullptr;
    ParticleSystem::sSelectedObject = nullptr;
}

Editor::Editor() {
    // Set before anything else, so a call to Instance during the rest of construction finds this
    // object rather than starting a second editor.
    gEditor = this;
    // Without an ImGui context GetIO cannot be used, so an editor built without one skips the
    // interface setup and still loads its camera archetype.
    if (ImGui::GetCurrentContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.ConfigWindowsResizeFromEdges = true;
        io.BackendFlags |= ImGuiBackendFlags_HasMouseCursors;
        ApplyEditorStyle();
    }
    LoadCameraArchetype();
}

void Editor::LoadCameraArchetype() {
    // An archetype already registered under this name is kept and the file is not read again.
    if (ObjectManager::Instance()->FindArchetype(kEditorCameraArchetype)) return;
    ResourceManager::Instance()->Load(kEditorCameraFile, ResourceKind::Archetypes);
}

Editor::~Editor() {
    if (gEditor == this) gEditor = nullptr;
    ParticleSystem::sSelectedObject = nullptr;
    if (mCamera) {
        GraphicsManager* graphics = GraphicsManager::Instance();
        // The renderer's link is cleared only if it still points to this editor's camera; one set
        // by someone else stays.
        if (graphics->mEditorCamera == mCamera) graphics->mEditorCamera = nullptr;
    }
}

// Keeps the single and the multiple selection in step: an object becomes the sole entry of both,
// and null empties both.
void Editor::SelectOnly(GameObject* object) {
    mSelected = object;
    mMultiSelection.clear();
    if (object) mMultiSelection.push_back(object);
}

// Both links have to change together. DropDeadLinks copies the renderer's link over mCamera, so a
// camera set only here would be lost at the next Update.
void Editor::SetCamera(Camera* camera) {
    mCamera = camera;
    GraphicsManager::Instance()->mEditorCamera = camera;
}

// Frame ------------------------------------------------------------------------

void Editor::Update() {
    // Runs before either branch, since the windows and the gizmo use the selection and path
    // pointers without checking whether they are still alive.
    DropDeadLinks();
    GlobalSettings* settings = GlobalSettings::Instance();
    if (settings->mEngineMode == EngineMode::Play) {
        if (settings->mEditorOverlay) UpdateOverlay();
        return;
    }
    UpdateEditorModes();
}

void Editor::UpdateOverlay() {
    ShowFpsGraph();
    ShowSelectedObjectWindow();
    ShowObjectsWindow();
}

void Editor::ShowSelectedObjectWindow() {
    ParticleSystem::sSelectedObject = mSelected;
    EditorLayout::Place(EditorLayout::Right);
    if (ImGui::Begin("Selected Object")) {
        if (!mSelected)
            ImGui::Text("No item selected");
        else if (!CallInspector(mSelected, 0))
            ImGui::Text("%s", mSelected->mName.c_str());
    }
    ImGui::End();
    // An archetype update in the inspector rebuilds the instances' children
    // at once; a selected child is gone before the tree is drawn.
    DropDeadLinks();
    // Published again because DropDeadLinks may just have cleared the selection.
    ParticleSystem::sSelectedObject = mSelected;
}

void Editor::UpdateEditorModes() {
    EnsureCamera();
    RunEditorPass();
    HandleShortcuts();
    ManipulateSelection();
    // Path mode replaces the usual windows and returns early, so the camera placement is not
    // stored and the second editor pass does not run in these frames.
    if (mPathMode) {
        ShowPathEditor();
        ShowSelectedPointWindow();
        ShowPauseSaveConfirmation();
        return;
    }
    ShowSelectedObjectWindow();
    ShowObjectsWindow();
    StoreCameraPlacement();
    ShowFpsGraph();
    ShowMainMenuBar();
    // Last: a modal opened before other windows begin would block them.
    ShowPauseSaveConfirmation();
    RunEditorPass();
}

// Objects, paths and cameras can die between editor frames (the refresh pass,
// a level change, game code in the overlay); none of the editor's links may
// outlive them.
void Editor::DropDeadLinks() {
    GraphicsManager* graphics = GraphicsManager::Instance();
    // The renderer's link decides: if it was cleared or replaced elsewhere, the editor follows,
    // and a null here makes EnsureCamera create a new camera.
    if (mCamera != graphics->mEditorCamera) mCamera = graphics->mEditorCamera;

    std::unordered_set<const GameObject*> live;
    bool pathFound = false;
    // Without a root the set stays empty, so every selected object counts as dead and the path as
    // not found.
    if (GameObject* root = ObjectManager::Instance()->mRoot) CollectLive(root, live, mPath, pathFound);

    // Looks up the address alone, so a pointer to a destroyed object is never followed.
    auto dead = [&live](const GameObject* object) { return live.count(object) == 0; };
    mMultiSelection.erase(std::remove_if(mMultiSelection.begin(), mMultiSelection.end(), dead),
                          mMultiSelection.end());
    if (mSelected && dead(mSelected)) mSelected = nullptr;
    if (mPath && !pathFound) {
        mPath = nullptr;
        mTestPath = false;
    }
    // The segment is part of its path, so it is kept only if its address still matches an element
    // of mSegments. Losing the path therefore drops the segment too.
    if (mSelectedSegment) {
        bool inPath = false;
        if (mPath)
            for (PathSegment& segment : mPath->mSegments) inPath = inPath || &segment == mSelectedSegment;
        if (!inPath) mSelectedSegment = nullptr;
    }
}

void Editor::EnsureCamera() {
    // Called every frame in the editor modes, but does its work only while there is no camera.
    if (mCamera) return;
    Archetype* archetype = ObjectManager::Instance()->FindArchetype(kEditorCameraArchetype);
    if (!archetype) {
        // Guards against printing the same error every frame while the archetype is missing.
        if (!mReportedMissingCamera)
            std::cout << "ERROR: the archetype " << kEditorCameraArchetype << " is not loaded; the editor has no camera"
                      << std::endl;
        mReportedMissingCamera = true;
        return;
    }
    GameObject* object = archetype->Instantiate(glm::vec3(0.0f));
    if (!object) return;
    Camera* camera = object->GetComponent<Camera>();
    if (!camera) {
        // An instance without a Camera is of no use here, so it is marked not alive rather than
        // left in the scene.
        object->mAlive = false;
        return;
    }
    camera->mEnabled = true;
    SetCamera(camera);
    ApplySavedEditorPlacement(object->mTransform);
}

void Editor::RunEditorPass() {
    ObjectManager::Instance()->EditorUpdate();
}

void Editor::ShowSelectedPointWindow() {
    EditorLayout::Place(EditorLayout::Right);
    if (ImGui::Begin("Selected Point")) {
        if (mSelectedSegment)
            SegmentEditor::Edit(*this, *mSelectedSegment);
        else
            ImGui::Text("No item selected");
    }
    ImGui::End();
}

void Editor::StoreCameraPlacement() {
    if (!mCamera || !mCamera->mOwner) return;
    // Filled as a fresh value and then assigned whole, so no older keys remain in the stored
    // block. It holds the local position, scale and rotation of the camera's object.
    Json::Value block;
    mCamera->mOwner->mTransform.ToJson(block);
    GlobalSettings::Instance()->mEditorCam = block;
}

void Editor::ShowFpsGraph() {
    float rate = 0.0f;
    // Record fills rate and also decides whether the graph is drawn; on false nothing is shown
    // this frame.
    if (!FpsGraph::Record(mFpsHistory, FrameRateController::Instance()->mDt, rate)) return;
    FpsGraph::Draw(mFpsHistory, rate);
}

void Editor::ShowMainMenuBar() {
    MenuBar::Draw(*this);
}

void Editor::ShowGizmoPanel() {
    MenuBar::DrawGizmoPanel(*this);
}

void Editor::ShowPathEditor() {
    PathEditorWindow::Draw(*this);
}

void Editor::ShowObjectsWindow() {
    ObjectTreeWindow::Draw(*this);
}

void Editor::ManipulateSelection() {
    SelectionManipulator::Manipulate(*this);
}

// Commands -----------------------------------------------------------------------

void Editor::HandleShortcuts() {
    InputManager* input = InputManager::Instance();
    GlobalSettings* settings = GlobalSettings::Instance();
    // Ctrl+Shift chords are the global hot keys (Ctrl+Shift+D among them):
    // one chord has one effect.
    if (CtrlHeld(input) && !ShiftHeld(input)) {
        // Update reads this flag in Play mode, so switching it here shows its effect once the game
        // runs.
        if (KeyPressed(input, SDLK_d)) settings->mEditorOverlay = !settings->mEditorOverlay;
        if (KeyPressed(input, SDLK_s)) RequestSave();
        if (KeyPressed(input, SDLK_f)) ToggleFullscreen();
        if (KeyPressed(input, SDLK_w)) mOperation = GizmoOperation::Translate;
        if (KeyPressed(input, SDLK_e)) mOperation = GizmoOperation::Scale;
        if (KeyPressed(input, SDLK_r)) mOperation = GizmoOperation::Rotate;
        if (KeyPressed(input, SDLK_t)) mUseSnap = !mUseSnap;
    }
    // A blank typed into a text field is not a request to fly the camera.
    const bool typing = ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput;
    if (KeyPressed(input, SDLK_SPACE) && !typing) FocusCameraOnSelection();
}

void Editor::ToggleFullscreen() {
    WindowSettings* window = WindowSettings::Instance();
    if (window->mFullScreen) {
        window->LeaveFullscreen();
        // Returns so that the code below, which enters fullscreen, does not undo the change.
        return;
    }
    // With no window yet, only the flag is set.
    if (window->mWindow) SDL_SetWindowFullscreen(window->mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    window->mFullScreen = true;
}

void Editor::FocusCameraOnSelection() {
    if (!mSelected || !mCamera || !mCamera->mOwner) return;
    GameObject* cameraObject = mCamera->mOwner;
    const glm::vec3 target = mSelected->mTransform.mWorldPosition;
    // Moves the camera without turning it, so the object ends up straight ahead. For a target at
    // (10, 2, 0) and an unrotated camera, forward is (0, 0, -1) and the camera goes to (10, 2,
    // 15).
    cameraObject->mTransform.SetWorldPosition(target - CameraForward(cameraObject) * kFocusDistance);
}

void Editor::DeleteSelection() {
    if (mMultiSelection.empty()) {
        std::cout << "There is not any item at multiObject" << std::endl;
        return;
    }
    // Objects are only marked here and not freed, so the pointers stay usable for the rest of this
    // function.
    for (GameObject* object : mMultiSelection) object->mAlive = false;
    mMultiSelection.clear();
    // Marked separately because mSelected need not be in the list; marking an object twice changes
    // nothing.
    if (mSelected) mSelected->mAlive = false;
    mSelected = nullptr;
}
