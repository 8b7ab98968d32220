/*
 * Checks how control passes between the editor's camera and the game's cameras: SetupEditorCamera
 * is run in Edit and Pause mode, SetupGameCameras in Play mode, and the result is read through
 * mGraphics. The fixture loads the editor camera's archetype from the source tree before each
 * test; the test that wants it missing drops it itself. The tests steer the setup functions
 * through two fields of the GlobalSettings singleton, mEngineMode and mEditorCam, which are set
 * before the call they influence.
 */
#include "RenderComponentFixture.h"

#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/graphics/CameraFreeMovement.h"
#include "vexlorengine/graphics/CameraSetup.h"

#include <filesystem>

namespace {

std::string EditorCameraFile() {
    const std::filesystem::path root = std::filesystem::path(ROVLET_SOURCE_DIR);
    return (root / "assets" / "Archetypes" / "EditorCamera.json").string();
}

// Goes through Transform::ToJson, so the saved placement has the keys the engine itself writes,
// with the default rotation and scale beside the position.
Json::Value Placement(const glm::vec3& position) {
    Json::Value value(Json::objectValue);
    Transform transform;
    transform.mPosition = position;
    transform.ToJson(value);
    return value;
}

} // namespace

class CameraSetupTest : public RenderComponentTest {
protected:
    void SetUp() override {
        RenderComponentTest::SetUp();
        RegisterEngineComponents();
        // The settings singleton outlasts the test, so the placement is copied here and put back
        // in TearDown; otherwise one test's camera position would leak into the next.
        mSavedEditorCam = GlobalSettings::Instance()->mEditorCam;
        mArchetype = std::make_unique<Archetype>(EditorCameraFile());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // mArchetype without checking it.
        ASSERT_TRUE(mArchetype->Load());
    }

    void TearDown() override {
        RenderComponentTest::TearDown();
        mArchetype.reset();
        GlobalSettings::Instance()->mEditorCam = mSavedEditorCam;
    }

    std::unique_ptr<Archetype> mArchetype;
    Json::Value mSavedEditorCam;
};

TEST_F(CameraSetupTest, EditorCameraArchetypeIsNeverSavedIntoALevel) {
    const Json::Value& json = mArchetype->mJson;
    EXPECT_EQ(json["mName"].asString(), "EditorCamera");
    ASSERT_TRUE(json["mTag"].isArray());
    EXPECT_EQ(json["mTag"][0].asString(), "DontSerialize");
    EXPECT_TRUE(json["mComponentMap"].isMember("Camera"));
    EXPECT_TRUE(json["mComponentMap"].isMember("CameraFreeMovement"));
}

TEST_F(CameraSetupTest, EditModeMakesTheEditorCameraWhereTheEditorLeftIt) {
    GlobalSettings::Instance()->mEngineMode = EngineMode::Edit;
    GlobalSettings::Instance()->mEditorCam = Placement(glm::vec3(4.0f, 5.0f, 6.0f));
    // Gives GetMainCamera a choice: with a game camera present too, Edit mode must still pick the
    // editor's one.
    MakeCamera("GameCamera", 0);
    SetupEditorCamera();
    Camera* editor = mGraphics->mEditorCamera;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->mOwner->mName, "EditorCamera");
    EXPECT_TRUE(editor->mEnabled);
    EXPECT_NE(editor->mOwner->GetComponent<CameraFreeMovement>(), nullptr);
    EXPECT_EQ(editor->mOwner->mTransform.mPosition, glm::vec3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(mGraphics->GetMainCamera(), editor);
}

TEST_F(CameraSetupTest, IncompleteSavedPlacementKeepsTheArchetypePlacement) {
    GlobalSettings::Instance()->mEngineMode = EngineMode::Edit;
    GlobalSettings::Instance()->mEditorCam = Json::Value();   // first run: nothing saved
    SetupEditorCamera();
    ASSERT_NE(mGraphics->mEditorCamera, nullptr);
    EXPECT_EQ(mGraphics->mEditorCamera->mOwner->mTransform.mScale, glm::vec3(1.0f));
}

TEST_F(CameraSetupTest, PauseStartsTheEditorFromTheGameView) {
    GlobalSettings::Instance()->mEngineMode = EngineMode::Pause;
    // A saved placement is present on purpose. The expected (-3, 2, 1) is the game camera's
    // position, so the test fails if Pause used the saved (4, 5, 6) as Edit does.
    GlobalSettings::Instance()->mEditorCam = Placement(glm::vec3(4.0f, 5.0f, 6.0f));
    Camera* game = MakeCamera("GameCamera", 0);
    game->mOwner->mTransform.mPosition = glm::vec3(-3.0f, 2.0f, 1.0f);
    game->mOwner->mTransform.Update();
    SetupEditorCamera();
    ASSERT_NE(mGraphics->mEditorCamera, nullptr);
    EXPECT_EQ(mGraphics->mEditorCamera->mOwner->mTransform.mPosition, glm::vec3(-3.0f, 2.0f, 1.0f));
}

TEST_F(CameraSetupTest, GameCamerasTakeOverFromTheEditor) {
    GlobalSettings::Instance()->mEngineMode = EngineMode::Edit;
    // Three disabled cameras separate the cases: the HUD with preference 100 and the one with
    // CameraFreeMovement must be switched on, the plain one with preference 5 stays off.
    Camera* hud = MakeCamera("HUD", 100);
    hud->mEnabled = false;
    Camera* other = MakeCamera("Cinematic", 5);
    other->mEnabled = false;
    GameObject* flying = Make("FreeCam");
    Camera* free = Attach<Camera>(flying);
    free->mEnabled = false;
    Attach<CameraFreeMovement>(flying);
    SetupEditorCamera();
    Camera* editor = mGraphics->mEditorCamera;
    ASSERT_NE(editor, nullptr);
    // Moved after its creation, so (7, 8, 9) on the free-moving object below can only be the
    // editor camera's last position.
    editor->mOwner->mTransform.mPosition = glm::vec3(7.0f, 8.0f, 9.0f);

    GlobalSettings::Instance()->mEngineMode = EngineMode::Play;
    SetupGameCameras();
    EXPECT_FALSE(editor->mOwner->mAlive);
    EXPECT_FALSE(editor->mEnabled);
    EXPECT_TRUE(hud->mEnabled);
    EXPECT_TRUE(free->mEnabled);
    EXPECT_FALSE(other->mEnabled);
    EXPECT_EQ(flying->mTransform.mPosition, glm::vec3(7.0f, 8.0f, 9.0f));
    EXPECT_EQ(mGraphics->mEditorCamera, nullptr);

    mManager->Refresh();   // the editor camera object goes
    // The editor pointer may dangle after Refresh; only its address is compared, it is not read
    // through.
    for (Camera* camera : mGraphics->mCameraList) EXPECT_NE(camera, editor);
}

TEST_F(CameraSetupTest, MissingArchetypeLeavesTheEditorWithoutCamera) {
    // With the archetype gone, SetupEditorCamera must print something that names it and leave
    // mEditorCamera null.
    mArchetype.reset();
    testing::internal::CaptureStdout();
    SetupEditorCamera();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("EditorCamera"), std::string::npos);
    EXPECT_EQ(mGraphics->mEditorCamera, nullptr);
    SetupGameCameras();   // nothing to drop
}
