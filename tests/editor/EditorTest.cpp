#include "EditorFixture.h"

#include "vexlorengine/core/LevelEntry.h"
#include "vexlorengine/editor/MenuBar.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/physics/Path3D.h"

#include <imgui_internal.h>

namespace {

bool WindowDrawn(const char* name) {
    ImGuiWindow* window = ImGui::FindWindowByName(name);
    return window && window->LastFrameActive == ImGui::GetFrameCount();
}

} // namespace

TEST_F(EditorTest, PlayOverlayShowsOnlyTheThreeOverlayWindows) {
    mSettings->mEngineMode = EngineMode::Play;
    mSettings->mEditorOverlay = true;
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
    mEditor->mSelected = doomed;
    mEditor->mMultiSelection = {doomed, kept};
    doomed->mAlive = false;
    mManager->Refresh();
    Frame([&] { mEditor->Update(); });
    EXPECT_EQ(nullptr, mEditor->mSelected);
    EXPECT_EQ(std::vector<GameObject*>{kept}, mEditor->mMultiSelection);
}

TEST_F(EditorTest, CtrlShortcutsNeedCtrlHeldFromAnEarlierFrame) {
    Key(SDLK_LCTRL, Pressed);
    Key(SDLK_s, Pressed);
    Key(SDLK_t, Pressed);
    mEditor->HandleShortcuts();
    EXPECT_EQ(0, mSaves);
    EXPECT_FALSE(mEditor->mUseSnap);

    Key(SDLK_LCTRL, Held);
    mEditor->HandleShortcuts();
    EXPECT_EQ(1, mSaves);
    EXPECT_TRUE(mEditor->mUseSnap);

    Key(SDLK_s, Held);
    Key(SDLK_t, Up);
    Key(SDLK_e, Pressed);
    mEditor->HandleShortcuts();
    EXPECT_EQ(1, mSaves);
    EXPECT_EQ(GizmoOperation::Scale, mEditor->mOperation);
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
    EXPECT_NEAR(3.0f, at.x, 1e-4);
    EXPECT_NEAR(20.0f, at.z, 1e-4);
}

TEST_F(EditorTest, NewLevelNamesMustStayOneFileBelowTheLevelsFolder) {
    for (const char* name : {"../Escape", "Sub/Level", "..", ""}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(MenuBar::CreateNewLevel(name, "x")) << name;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(0u, mSettings->mLevels.count(name)) << name;
    }
    EXPECT_FALSE(mSettings->mChangeLevel);

    ASSERT_TRUE(MenuBar::CreateNewLevel("Workshop", "A new one"));
    ASSERT_EQ(1u, mSettings->mLevels.count("Workshop"));
    const LevelEntry& entry = *mSettings->mLevels["Workshop"];
    EXPECT_EQ("A new one", entry.mDescription);
    EXPECT_TRUE(mSettings->mChangeLevel);
    EXPECT_EQ("Workshop", mSettings->mNextLevel.mName);
    mSettings->mLevels.erase("Workshop");
    mSettings->mChangeLevel = false;
}

TEST_F(EditorTest, NewObjectLandsTenUnitsInFrontOfTheCameraSelected) {
    EXPECT_EQ(nullptr, MenuBar::CreateObjectInFront(*mEditor, ""));
    GameObject* made = MenuBar::CreateObjectInFront(*mEditor, "Prop");
    ASSERT_NE(nullptr, made);
    EXPECT_NE(nullptr, made->GetComponent<ModelRenderer>());
    EXPECT_EQ(made, mEditor->mSelected);
    EXPECT_EQ(std::vector<GameObject*>{made}, mEditor->mMultiSelection);
    EXPECT_NEAR(10.0f, made->mTransform.mWorldPosition.z, 1e-4);
}
