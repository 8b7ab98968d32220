/*
 * Drives the editor through its windows, shortcuts, save requests, path mode and menu commands,
 * and checks the state it leaves. Tests set the engine mode and key states, call the editor
 * directly or within a frame, and then read its fields, the save counter or ImGui's own window
 * records. Several steps need more than one frame, because ImGui acts on an activation or opens a
 * popup later than it was asked to. Changes to the shared settings, graphics manager and hooks are
 * undone at the end of the test that makes them, since those outlive it.
 */
#include "EditorFixture.h"

#include "vexlorengine/core/LevelEntry.h"
#include "vexlorengine/editor/MenuBar.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/GameObjectInspector.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"
#include "vexlorengine/graphics/IRenderable.h"

#include <set>
#include "vexlorengine/editor/PathEditorWindow.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/physics/Path3D.h"

#include <imgui_internal.h>

namespace {

// ImGui keeps a window's record after it stops being drawn, so finding the name is not enough. The
// window counts as drawn when its last active frame is the current one.
bool WindowDrawn(const char* name) {
    ImGuiWindow* window = ImGui::FindWindowByName(name);
    return window && window->LastFrameActive == ImGui::GetFrameCount();
}

} // namespace

TEST_F(EditorTest, PlayOverlayShowsOnlyTheThreeOverlayWindows) {
    mSettings->mEngineMode = EngineMode::Play;
    mSettings->mEditorOverlay = true;
    // Path mode is switched on as well, to show that it opens no path window while the game plays.
    mEditor->mPathMode = true;
    bool drawn[5] = {};
    Frame([&] {
        mEditor->Update();
        drawn[0] = WindowDrawn("FPS Graph");
        drawn[1] = WindowDrawn("Selected Object");
        drawn[2] = WindowDrawn("Objects");
        drawn[3] = WindowDrawn("PathEditor");
        drawn[4] = WindowDrawn("##MainMenuBar");
    });
    EXPECT_TRUE(drawn[0] && drawn[1] && drawn[2]);
    EXPECT_FALSE(drawn[3] || drawn[4]);

    // "Objects" was drawn one frame earlier and its record still exists, so this frame checks that
    // the overlay flag alone decides.
    mSettings->mEditorOverlay = false;
    Frame([&] {
        mEditor->Update();
        drawn[2] = WindowDrawn("Objects");
    });
    EXPECT_FALSE(drawn[2]);
}

TEST_F(EditorTest, PathModeReplacesTheObjectWindowsAndMenuBar) {
    Path3D* path = Make("Mover")->AddComponent<Path3D>();
    mEditor->mPathMode = true;
    mEditor->mPath = path;
    bool drawn[4] = {};
    Frame([&] {
        mEditor->Update();
        drawn[0] = WindowDrawn("PathEditor");
        drawn[1] = WindowDrawn("Selected Point");
        drawn[2] = WindowDrawn("Objects");
        drawn[3] = WindowDrawn("##MainMenuBar");
    });
    EXPECT_TRUE(drawn[0] && drawn[1]);
    EXPECT_FALSE(drawn[2] || drawn[3]);

    // A level-load reset leaves path mode and forgets the selection.
    mEditor->SelectOnly(path->mOwner);
    // The path, the selection and the camera belong to objects of the level about to be replaced,
    // so a pointer kept here would dangle once they are destroyed.
    Editor::ResetForLevelLoad();
    EXPECT_FALSE(mEditor->mPathMode);
    EXPECT_EQ(nullptr, mEditor->mPath);
    EXPECT_EQ(nullptr, mEditor->mSelected);
    EXPECT_TRUE(mEditor->mMultiSelection.empty());
    EXPECT_EQ(nullptr, mEditor->mCamera);
}

TEST_F(EditorTest, DestroyedObjectsLeaveTheSelection) {
    GameObject* doomed = Make("Doomed");
    GameObject* kept = Make("Kept");
    // The fields are set directly, so the doomed object is both the main selection and a member of
    // the multiple one. After the refresh and one update it must be gone from both, with the other
    // object left in place.
    mEditor->mSelected = doomed;
    mEditor->mMultiSelection = {doomed, kept};
    doomed->mAlive = false;
    mManager->Refresh();
    Frame([&] { mEditor->Update(); });
    EXPECT_EQ(nullptr, mEditor->mSelected);
    EXPECT_EQ(std::vector<GameObject*>{kept}, mEditor->mMultiSelection);
}

TEST_F(EditorTest, CtrlShortcutsNeedCtrlHeldFromAnEarlierFrame) {
    // Pressed means the key went down in this frame, Held that it was already down. Ctrl and the
    // letters arrive together here, so no chord counts.
    Key(SDLK_LCTRL, Pressed);
    Key(SDLK_s, Pressed);
    Key(SDLK_t, Pressed);
    mEditor->HandleShortcuts();
    EXPECT_EQ(0, mSaves);
    EXPECT_FALSE(mEditor->mUseSnap);

    // The letters are still Pressed and Ctrl is now Held, so this call saves once and switches
    // snapping on.
    Key(SDLK_LCTRL, Held);
    mEditor->HandleShortcuts();
    EXPECT_EQ(1, mSaves);
    EXPECT_TRUE(mEditor->mUseSnap);

    // A held S must not save again in later frames, while a newly pressed E still works as a chord
    // with the same Ctrl.
    Key(SDLK_s, Held);
    Key(SDLK_t, Up);
    Key(SDLK_e, Pressed);
    mEditor->HandleShortcuts();
    EXPECT_EQ(1, mSaves);
    EXPECT_EQ(GizmoOperation::Scale, mEditor->mOperation);
}

// Ctrl+Shift+D is the global overlay key: the editor's Ctrl+D flipping the
// flag in the same frame undid it and left the mouse grabbed in Edit.
// Ctrl+R once also restarted the level, dropping unsaved edits.
TEST_F(EditorTest, ChordsWithShiftAreLeftToTheGlobalKeysAndCtrlROnlyRotates) {
    Key(SDLK_LCTRL, Held);
    Key(SDLK_LSHIFT, Held);
    Key(SDLK_d, Pressed);
    Key(SDLK_s, Pressed);
    mEditor->HandleShortcuts();
    EXPECT_FALSE(mSettings->mEditorOverlay);
    EXPECT_EQ(0, mSaves);

    Key(SDLK_LSHIFT, Up);
    Key(SDLK_d, Up);
    Key(SDLK_s, Up);
    auto entry = std::make_unique<LevelEntry>();
    entry->mName = "Here";
    // The current level is a registered one, so the change flag cannot stay false merely because
    // there was no level to restart.
    mSettings->mLevels["Here"] = std::move(entry);
    mSettings->mCurrentLevel.Set("assets/Levels/Here.json");
    Key(SDLK_r, Pressed);
    mEditor->HandleShortcuts();
    EXPECT_EQ(GizmoOperation::Rotate, mEditor->mOperation);
    EXPECT_FALSE(mSettings->mChangeLevel) << "Ctrl+R must not restart the level";
    // The settings outlive the test, and a leftover entry would show up in the level list of later
    // ones.
    mSettings->mLevels.erase("Here");
    mSettings->mChangeLevel = false;
}

// A save in Pause writes the running game (dead enemies gone, props moved)
// into the authored level: it waits for Save or Enter in a confirmation.
TEST_F(EditorTest, ASaveInPauseWaitsForItsConfirmation) {
    mSettings->mEngineMode = EngineMode::Pause;
    mEditor->RequestSave();
    // The first frame gets the question on screen and the second leaves it unanswered. Neither may
    // save.
    Frame([&] { mEditor->Update(); });
    EXPECT_EQ(0, mSaves);
    Frame([&] { mEditor->Update(); });
    EXPECT_EQ(0, mSaves) << "nothing is saved while the question is open";
    Key(SDLK_ESCAPE, Pressed);
    Frame([&] { mEditor->Update(); });
    // The key is released by hand, as a key left Pressed would also answer the next question.
    Key(SDLK_ESCAPE, Up);
    Frame([&] { mEditor->Update(); });
    EXPECT_EQ(0, mSaves) << "Escape cancels";

    mEditor->RequestSave();
    // The question needs a frame to open before Enter can answer it.
    Frame([&] { mEditor->Update(); });
    Key(SDLK_RETURN, Pressed);
    Frame([&] { mEditor->Update(); });
    Key(SDLK_RETURN, Up);
    EXPECT_EQ(1, mSaves);
    // One more frame after the answer shows that the closed question does not save a second time.
    Frame([&] { mEditor->Update(); });
    EXPECT_EQ(1, mSaves);

    mSettings->mEngineMode = EngineMode::Edit;
    // No frame follows this call: outside Pause the request saves before it returns.
    mEditor->RequestSave();
    EXPECT_EQ(2, mSaves) << "in Edit the level is the authored one: saved at once";
}

// Leaving path mode once left the test running (the object stayed where the
// test had moved it, and a save kept that) and the object gizmo switched off.
TEST_F(EditorTest, LeavingPathModeOrSavingStopsThePathTestAndPutsTheObjectBack) {
    GameObject* mover = Make("Mover");
    mover->mTransform.mPosition = glm::vec3(3.0f, 0.0f, 0.0f);
    mover->mTransform.Update();
    Path3D* path = mover->AddComponent<Path3D>();
    GameObject* other = Make("Other");
    other->mTransform.mPosition = glm::vec3(-7.0f, 1.0f, 0.0f);
    other->mTransform.Update();
    Path3D* otherPath = other->AddComponent<Path3D>();

    // Enters path mode for p, starts its test and moves the owner as a running test would, so (3,
    // 0, 0) becomes (13, 10, 10). A failed ASSERT ends just this lambda and not the test, so the
    // checks after a call still run.
    auto startTest = [&](Path3D* p) {
        mEditor->TogglePathMode(p);
        ASSERT_TRUE(mEditor->mPathMode);
        ASSERT_EQ(p, mEditor->mPath);
        EXPECT_FALSE(mEditor->mTestPath) << "a path's test starts only when ticked";
        // The start place is noted when the test is switched on, so this comes before the owner is
        // moved.
        PathEditorWindow::SetTestPath(*mEditor, true);
        p->mOwner->mTransform.mPosition += glm::vec3(10.0f);
        p->mOwner->mTransform.Update();
        p->mAllowObjectGizmo = false;  // a point's section was open
    };

    startTest(path);
    mEditor->LeavePathMode();
    EXPECT_FALSE(mEditor->mPathMode);
    EXPECT_FALSE(mEditor->mTestPath);
    EXPECT_EQ(glm::vec3(3.0f, 0.0f, 0.0f), mover->mTransform.mPosition);
    EXPECT_TRUE(path->mAllowObjectGizmo) << "the object gizmo comes back";

    startTest(path);
    // Toggling with a different path while in path mode switches to that path and stays in the
    // mode. The first path's test has to end before its pointer is replaced.
    mEditor->TogglePathMode(otherPath);
    EXPECT_EQ(glm::vec3(3.0f, 0.0f, 0.0f), mover->mTransform.mPosition) << "entering another path ends the first test";
    EXPECT_FALSE(mEditor->mTestPath);
    // Switching the test on and off without a move shows which place was noted: the start of the
    // first path's owner, (3, 0, 0), would appear here if it were kept over.
    PathEditorWindow::SetTestPath(*mEditor, true);
    PathEditorWindow::SetTestPath(*mEditor, false);
    EXPECT_EQ(glm::vec3(-7.0f, 1.0f, 0.0f), other->mTransform.mPosition) << "each path keeps its own owner's place";

    startTest(path);
    // Path mode is still on when the save comes, so the save itself has to end the test.
    Editor::SaveCurrentLevel();
    EXPECT_EQ(1, mSaves);
    EXPECT_FALSE(mEditor->mTestPath);
    EXPECT_EQ(glm::vec3(3.0f, 0.0f, 0.0f), mover->mTransform.mPosition) << "a save never keeps the test's place";
}

// The "+ Add Object" box was 200 by 100 pixels: its field's label "Name" and
// its "Close" button were cut off.
TEST_F(EditorTest, TheAddObjectBoxHoldsItsFieldAndButtons) {
    // The first frame creates the window, without which its button's id could not be worked out
    // from outside.
    Frame([&] { mEditor->ShowObjectsWindow(); });
    ImGuiWindow* objects = ImGui::FindWindowByName("Objects");
    ASSERT_NE(objects, nullptr);
    const ImGuiID addButton = objects->GetID("+ Add Object");
    Frame([&] {
        // ImGui takes up this request at its next NewFrame, so the button acts one frame later.
        // The three frames below cover that, the opening of the box and the settling of its
        // layout.
        ImGui::ActivateItem(addButton);
        mEditor->ShowObjectsWindow();
    });
    for (int i = 0; i < 3; ++i) Frame([&] { mEditor->ShowObjectsWindow(); });
    ImGuiWindow* box = nullptr;
    // ImGui builds the name of a child or popup window from other parts too, so the box is
    // searched for by a piece of its name.
    for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
        if (std::string(window->Name).find("AddingObject") != std::string::npos) box = window;
    ASSERT_NE(box, nullptr) << "the box did not open";
    // CursorMaxPos is the furthest point the items reached and InnerRect is the visible area. One
    // pixel is allowed for rounding.
    EXPECT_LE(box->DC.CursorMaxPos.y, box->InnerRect.Max.y + 1.0f) << "the box cuts off its last button";
    EXPECT_LE(box->DC.CursorMaxPos.x, box->InnerRect.Max.x + 1.0f) << "the box cuts off the field's label";
}

TEST_F(EditorTest, SpaceBringsTheCameraFifteenUnitsBehindTheSelection) {
    GameObject* target = Make("Target");
    target->mTransform.mPosition = glm::vec3(3, 4, 5);
    target->mTransform.Update();
    mEditor->SelectOnly(target);
    Key(SDLK_SPACE, Pressed);
    Frame([&] { mEditor->HandleShortcuts(); });
    // The camera looks down -Z.
    const glm::vec3 at = mCamera->mOwner->mTransform.mWorldPosition;
    // The target's x of 3 is kept, and z is 5 + 15 = 20.
    EXPECT_NEAR(3.0f, at.x, 1e-4);
    EXPECT_NEAR(20.0f, at.z, 1e-4);
}

TEST_F(EditorTest, NewLevelNamesMustStayOneFileBelowTheLevelsFolder) {
    // Covers a step out of the folder, a subfolder, the bare parent and an empty name. Output is
    // captured so that messages about the refusals stay out of the test log.
    for (const char* name : {"../Escape", "Sub/Level", "..", ""}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(MenuBar::CreateNewLevel(name, "x")) << name;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(0u, mSettings->mLevels.count(name)) << name;
    }
    EXPECT_FALSE(mSettings->mChangeLevel);

    ASSERT_TRUE(MenuBar::CreateNewLevel("Workshop", "A new one"));
    ASSERT_EQ(1u, mSettings->mLevels.count("Workshop"));
    // The reference points into the map's entry, so it must not be used after the erase below.
    const LevelEntry& entry = *mSettings->mLevels["Workshop"];
    EXPECT_EQ("A new one", entry.mDescription);
    EXPECT_TRUE(mSettings->mChangeLevel);
    EXPECT_EQ("Workshop", mSettings->mNextLevel.mName);
    mSettings->mLevels.erase("Workshop");
    mSettings->mChangeLevel = false;
}

TEST_F(EditorTest, NewObjectLandsTenUnitsInFrontOfTheCameraSelected) {
    // An empty name makes no object and returns null.
    EXPECT_EQ(nullptr, MenuBar::CreateObjectInFront(*mEditor, ""));
    GameObject* made = MenuBar::CreateObjectInFront(*mEditor, "Prop");
    ASSERT_NE(nullptr, made);
    EXPECT_NE(nullptr, made->GetComponent<ModelRenderer>());
    EXPECT_EQ(made, mEditor->mSelected);
    EXPECT_EQ(std::vector<GameObject*>{made}, mEditor->mMultiSelection);
    // The camera stands at z = 20 and looks down -Z, so ten units ahead is z = 10.
    EXPECT_NEAR(10.0f, made->mTransform.mWorldPosition.z, 1e-4);
}

// A new object's renderer was drawn by every camera, the HUD's included (a
// ghost copy over the game until the level was reloaded).
TEST_F(EditorTest, NewRenderablesStayOutOfTheHudCameras) {
    GraphicsManager* graphics = GraphicsManager::Instance();
    Camera* world = Make("GameCamera")->AddComponent<Camera>();
    GameObject* hudObject = Make("HUD");
    hudObject->mTransform.Update();
    Camera* hud = hudObject->AddComponent<Camera>();
    // The orthographic type sets this camera apart from the world one; it is the camera new
    // renderers are kept out of.
    hud->mCameraType = Camera::Orthographic;
    graphics->mLevelLoaded = true;

    GameObject* made = MenuBar::CreateObjectInFront(*mEditor, "Prop");
    ASSERT_NE(nullptr, made);
    ModelRenderer* model = made->GetComponent<ModelRenderer>();
    EXPECT_TRUE(world->HoldsRenderable(model));
    EXPECT_FALSE(hud->HoldsRenderable(model));
    // mCameras lists excluded cameras, so the HUD's id is the one entry: neither the world camera
    // nor the fixture's editor camera may appear in it.
    EXPECT_EQ(std::set<int>{static_cast<int>(hudObject->mId)}, model->mCameras) << "and the level file says so";

    // A renderer added through the inspector's component list likewise.
    RegisterEngineComponents();
    GameObject* bare = Make("Bare");
    // The hook receives components of any class. The cast gives null for one that cannot be drawn,
    // so TakeWorldCameras has to accept null.
    ObjectModelHooks::Get().componentAdded = [](Component* added) {
        MenuBar::TakeWorldCameras(dynamic_cast<IRenderable*>(added));
    };
    ASSERT_TRUE(GameObjectInspector::AddComponent(bare, "ModelRenderer"));
    // The hooks are shared by the program and would keep acting on components added in later
    // tests.
    ObjectModelHooks::Get().componentAdded = nullptr;
    EXPECT_FALSE(hud->HoldsRenderable(bare->GetComponent<ModelRenderer>()));
    graphics->mLevelLoaded = false;
}
