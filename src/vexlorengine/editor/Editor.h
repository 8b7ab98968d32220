#pragma once
/*
 * Editor: the in-game level editor, one singleton that draws Dear ImGui
 * windows over the running game in Pause and Edit, and a reduced overlay
 * (FPS graph, "Selected Object", "Objects") in Play while
 * GlobalSettings::mEditorOverlay is set.
 *
 * Life: made by the first Instance() (every level load in an editor mode
 * calls ResetForLevelLoad, which makes it), destroyed by Destroy() when Play
 * is entered from an editor mode. Update runs once per editor frame, between
 * BeginEditorFrame and RenderEditorGui (EditorGui.h).
 *
 * Selection: mSelected is the inspected object and the anchor of range
 * selection; mMultiSelection is what the gizmo moves and Delete removes.
 * Neither owns anything; the level unload empties both.
 */
#include "vexlorengine/ecs/Transform.h"
#include "vexlorengine/editor/GizmoTypes.h"

#include <deque>
#include <vector>

class Camera;
class GameObject;
class Path3D;
struct PathSegment;

class Editor {
public:
    static Editor* Instance();
    // The singleton, or null when none exists (never creates one).
    static Editor* Existing();
    static void Destroy();
    // A level load in an editor mode: no selection, no path mode, no camera.
    static void ResetForLevelLoad();
    // Registers the "EditorCamera" archetype from its file when no asset
    // list has: a run that starts in Play may pause in any level.
    static void LoadCameraArchetype();
    // The program's SaveLevel (through its hook).
    static void SaveCurrentLevel();

    Editor();
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    void Update();

    // The editor's Save (menu and Ctrl+S). In Pause the level holds the
    // running game's state, so the save waits for a confirmation.
    void RequestSave();
    // Path mode on the path's own "PathEditor" button: entering on another
    // path leaves the first one's mode.
    void TogglePathMode(Path3D* path);
    void LeavePathMode();
    // Stops the path test and puts its object back where the test found it.
    void StopPathTest();

    void ShowMainMenuBar();
    void ShowGizmoPanel();
    void HandleShortcuts();
    void ShowPathEditor();
    void ShowObjectsWindow();
    void ShowFpsGraph();
    void ManipulateSelection();
    void DeleteSelection();

    // The selection made of one object (null empties it).
    void SelectOnly(GameObject* object);
    // Sets mCamera and hands it to the renderer as the main camera.
    void SetCamera(Camera* camera);

    GizmoOperation mOperation = GizmoOperation::Translate;
    GizmoMode mMode = GizmoMode::Local;
    GameObject* mSelected = nullptr;
    std::vector<GameObject*> mMultiSelection;
    bool mDragging = false;
    Camera* mCamera = nullptr;
    bool mUseSnap = false;
    float mSnap[3] = {1.0f, 1.0f, 1.0f};
    std::deque<float> mFpsHistory;
    Transform mPivot;
    bool mPathMode = false;
    bool mDebugLines = false;
    bool mTestPath = false;
    Path3D* mPath = nullptr;
    PathSegment* mSelectedSegment = nullptr;

    // Ctrl+F: leaves full screen, or goes to desktop full screen.
    void ToggleFullscreen();
    // Space: the editor camera 15 units behind the selected object.
    void FocusCameraOnSelection();

private:
    void DropDeadLinks();
    void UpdateOverlay();
    void UpdateEditorModes();
    void EnsureCamera();
    void RunEditorPass();
    void ShowSelectedObjectWindow();
    void ShowSelectedPointWindow();
    void StoreCameraPlacement();

    void ShowPauseSaveConfirmation();

    bool mReportedMissingCamera = false;
    bool mPauseSaveRequested = false;
};
