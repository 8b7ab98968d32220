/*
 * Checks GraphicsManager's bookkeeping: its camera, light and renderable lists, the level settings
 * read from JSON, the lookups by name and the framebuffers that follow the window size. The list
 * tests build real GameObjects in a fixture and compare whole vectors, so order matters as much as
 * content. Tests that need loaded assets or a GL context start with REQUIRE_RENDERER, while the
 * two start-up tests initialise a renderer of their own in a child process. The singletons outlive
 * a single test, so several tests put back what they changed before they end.
 */
#include "graphics/GlTestContext.h"

#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/IRenderable.h"
#include "vexlorengine/graphics/Light.h"
#include "vexlorengine/graphics/Model.h"
#include "vexlorengine/graphics/PostProcessing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Declares nothing beyond the component macro, so the list tests run IRenderable's own joining and
// leaving code with no model or shader involved.
class ListedRenderable : public IRenderable {
    VEXLOR_COMPONENT(ListedRenderable, IRenderable)
};

// Objects with one component each, destroyed with the fixture.
class RenderListTest : public testing::Test {
protected:
    // The id is set by hand so that a test can refer to an object by number, as the camera
    // exclusions do. The returned pointer belongs to the object stored in mObjects and dangles
    // once that entry is reset.
    template <class T>
    T* Make(const std::string& name, uint32_t id) {
        mObjects.push_back(std::make_unique<GameObject>(name));
        mObjects.back()->mId = id;
        return mObjects.back()->AddComponent<T>();
    }
    // The camera is built first and inserted afterwards so that mPreference already has its value
    // when Initialize runs; the sorting test reads the ordered list straight after these calls.
    // The unique_ptr hands ownership to the object, and the raw pointer is only for the test to
    // look through.
    Camera* MakeCamera(uint32_t id, int preference) {
        mObjects.push_back(std::make_unique<GameObject>("Camera" + std::to_string(id)));
        mObjects.back()->mId = id;
        Camera* camera = new Camera();
        camera->mPreference = preference;
        mObjects.back()->InsertComponent(std::unique_ptr<Component>(camera));
        camera->Initialize();
        return camera;
    }
    GraphicsManager* g = GraphicsManager::Instance();
    // Entries stay in creation order, and tests pick objects to destroy by index, so adding an
    // object earlier in a test shifts the later indices.
    std::vector<std::unique_ptr<GameObject>> mObjects;
};

// Compares addresses without dereferencing r, which lets a test ask about a renderable that has
// already been destroyed.
int Count(const std::vector<IRenderable*>& list, const IRenderable* r) {
    return static_cast<int>(std::count(list.begin(), list.end(), r));
}

}  // namespace

TEST_F(RenderListTest, CamerasStaySortedByPreferenceAndTheMainCameraFollowsTheMode) {
    // The preferences arrive as 10, -3, 4, so neither appending nor prepending would give the
    // expected -3, 4, 10.
    Camera* hud = MakeCamera(1, 10);
    Camera* game = MakeCamera(2, -3);
    Camera* middle = MakeCamera(3, 4);
    EXPECT_EQ(g->mCameraList, (std::vector<Camera*>{game, middle, hud}));

    GlobalSettings* settings = GlobalSettings::Instance();
    // The engine mode lives in a singleton, so it is saved here and restored below; otherwise
    // later tests in the same process would run in Edit mode.
    const EngineMode mode = settings->mEngineMode;
    settings->mEngineMode = EngineMode::Play;
    // In Play the lowest preference wins, here -3, which is also the front of the sorted list.
    EXPECT_EQ(g->GetMainCamera(), game);
    settings->mEngineMode = EngineMode::Edit;
    // In Edit the linked editor camera is the main one wherever it sorts: hud has the highest
    // preference and sits last in the list.
    g->mEditorCamera = hud;
    EXPECT_EQ(g->GetMainCamera(), hud);
    settings->mEngineMode = mode;

    // The editor's camera leaving the list clears the link to it.
    mObjects.front().reset();
    // The object just destroyed is the HUD's: it was created first, so it is the front of mObjects
    // although its camera was the last in mCameraList.
    EXPECT_EQ(g->mEditorCamera, nullptr);
    EXPECT_EQ(g->mCameraList, (std::vector<Camera*>{game, middle}));
}

TEST_F(RenderListTest, AFirstLightTakesTheFrontAndClearsTheOldFrontsFlag) {
    Light* plain = Make<Light>("Plain", 1);
    Light* first = new Light();
    // The flag has to be set before Initialize for the light to join as a first light, which is
    // why this one is not made with Make.
    first->mFirstLight = true;
    mObjects.push_back(std::make_unique<GameObject>("First"));
    mObjects.back()->InsertComponent(std::unique_ptr<Component>(first));
    first->Initialize();
    Light* second = new Light();
    second->mFirstLight = true;
    mObjects.push_back(std::make_unique<GameObject>("Second"));
    mObjects.back()->InsertComponent(std::unique_ptr<Component>(second));
    second->Initialize();

    // Step by step the list is {plain}, then {first, plain}, then {second, first, plain}. The
    // newest first light also takes the flag from the one it pushed back, so only one light
    // carries it.
    EXPECT_EQ(g->mLights, (std::vector<Light*>{second, first, plain}));
    EXPECT_FALSE(first->mFirstLight);
    EXPECT_TRUE(second->mFirstLight);

    // MakeFrontLight moves a light that is already listed: plain goes from the back to the front,
    // the other two keep their relative order and the list stays at three entries.
    g->MakeFrontLight(plain);
    EXPECT_EQ(g->mLights, (std::vector<Light*>{plain, second, first}));
    EXPECT_FALSE(second->mFirstLight);
}

TEST_F(RenderListTest, OpaqueRenderablesGoFirstNewestFirstAndExcludedCamerasSkipThem) {
    Camera* game = MakeCamera(1, 0);
    Camera* hud = MakeCamera(2, 1);
    ListedRenderable* opaqueA = Make<ListedRenderable>("A", 10);
    ListedRenderable* blended = Make<ListedRenderable>("B", 11);
    // Set before AddToCameras, since the place in a draw list is chosen when the renderable joins.
    blended->mBlendActive = true;
    ListedRenderable* opaqueC = Make<ListedRenderable>("C", 12);
    // Exclusions hold the id of the camera's owner object; 2 is the id given to hud above.
    opaqueC->mCameras.insert(2);
    for (IRenderable* r : {static_cast<IRenderable*>(opaqueA), static_cast<IRenderable*>(blended),
                           static_cast<IRenderable*>(opaqueC)})
        r->AddToCameras();

    // Joining in the order A, B, C gives {A}, then {A, B} because a blended renderable goes behind
    // the opaque ones, then {C, A, B} because a new opaque one goes to the front. The HUD's list
    // stops at {A, B}, as C excludes that camera.
    EXPECT_EQ(game->mDrawList, (std::vector<IRenderable*>{opaqueC, opaqueA, blended}));
    EXPECT_EQ(hud->mDrawList, (std::vector<IRenderable*>{opaqueA, blended}));
    // The global list does not follow the draw order: C leads the game camera's list but is at the
    // back here.
    EXPECT_EQ(g->mRenderables.back(), opaqueC);
}

// A renderable joined twice (a level load after the component was added by
// code) must not stay behind in any list once destroyed.
TEST_F(RenderListTest, ADestroyedRenderableLeavesEveryList) {
    Camera* game = MakeCamera(1, 0);
    Camera* hud = MakeCamera(2, 1);
    ListedRenderable* r = Make<ListedRenderable>("R", 10);
    r->AddToCameras();
    r->AddToCameras();
    // The second join must recognise the existing entry. With two entries, a removal that takes
    // out a single one would leave a dangling pointer in the draw list.
    EXPECT_EQ(Count(game->mDrawList, r), 1);

    // The renderable's object was made after both cameras, so it is the back of mObjects.
    mObjects.back().reset();
    EXPECT_EQ(Count(game->mDrawList, r), 0);
    EXPECT_EQ(Count(hud->mDrawList, r), 0);
    EXPECT_EQ(Count(g->mRenderables, r), 0);
}

// An unload removes renderables in a batch: the lists keep their order, lose
// exactly the destroyed ones, and a renderable made inside the batch (it may
// reuse a destroyed one's address) is listed once.
TEST_F(RenderListTest, ABatchOfRemovalsLeavesTheSameListsAsRemovingOneByOne) {
    Camera* game = MakeCamera(1, 0);
    std::vector<IRenderable*> made;
    // The camera takes index 0 of mObjects, so R10 to R15 sit at 1 to 6 there but at 0 to 5 in
    // made. R11 is therefore mObjects[2] and made[1].
    for (uint32_t id = 10; id < 16; ++id) {
        made.push_back(Make<ListedRenderable>("R" + std::to_string(id), id));
        made.back()->AddToCameras();
    }
    // A copy, because the camera's own list changes below. It holds the newest first: R15, R14,
    // R13, R12, R11, R10.
    const std::vector<IRenderable*> before = game->mDrawList;

    g->BeginBatchRemoval();
    mObjects[2].reset();   // R11
    mObjects[5].reset();   // R14
    // Asked in the middle of the batch on purpose: a destroyed renderable must count as gone at
    // once, not only after LevelUnloaded closes the batch.
    EXPECT_FALSE(game->HoldsRenderable(made[1]));
    mObjects[3].reset();   // R12
    IRenderable* late = Make<ListedRenderable>("Late", 20);
    late->AddToCameras();
    g->LevelUnloaded();

    std::vector<IRenderable*> expected;
    // Dropping R11, R12 and R14 from the copy leaves R15, R13, R10. Late is inserted only after
    // this filter, so it survives even if its address equals that of a destroyed renderable.
    for (IRenderable* r : before)
        if (r != made[1] && r != made[2] && r != made[4]) expected.push_back(r);
    expected.insert(expected.begin(), late);
    EXPECT_EQ(game->mDrawList, expected);
    EXPECT_EQ(Count(g->mRenderables, late), 1);
    // Three survivors and Late make four. The exact size also requires that earlier tests left
    // nothing behind in the shared list.
    EXPECT_EQ(g->mRenderables.size(), 4u);
    EXPECT_FALSE(g->InBatchRemoval());
}

TEST(RenderableJsonTest, CameraExclusionsRoundTripAndBadInputExcludesNothing) {
    ListedRenderable r;
    // mCameras is an ordered set, so these ids are written in ascending order, 3 before 7,
    // whatever order they are given in.
    r.mCameras = {7, 3};
    Json::Value value;
    r.CamerasToJson(value);
    EXPECT_EQ(value["size"].asUInt(), 2u);
    EXPECT_EQ(value["mCameras"][0].asInt(), 3);
    EXPECT_EQ(value["mCameras"][1].asInt(), 7);

    ListedRenderable back;
    back.CamerasFromJson(value);
    EXPECT_EQ(back.mCameras, r.mCameras);

    // size and ids are Json::Value rather than plain types so that a case can hold a value of the
    // wrong type.
    struct Case {
        const char* label;
        Json::Value size;
        Json::Value ids;
        std::set<int> expected;
    };
    Json::Value two(Json::arrayValue);
    two.append(4);
    two.append(5);
    // Reading stops at the smaller of the stated size and the real list: size 5 over two ids gives
    // both, size 1 gives only the first. A wrong type in either field gives an empty set.
    const std::vector<Case> cases = {
        {"size larger than the list", 5, two, {4, 5}},
        {"size smaller than the list", 1, two, {4}},
        {"size not a number", "two", two, {}},
        {"ids not a list", 2, "4,5", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Json::Value input;
        input["size"] = c.size;
        input["mCameras"] = c.ids;
        ListedRenderable read;
        // Keeps any messages about bad input out of the test log; their wording is not checked
        // here.
        testing::internal::CaptureStdout();
        read.CamerasFromJson(input);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(read.mCameras, c.expected);
    }
}

TEST(LevelSettingsTest, RoundTripAndWrongTypesKeepTheCurrentValues) {
    GraphicsManager* g = GraphicsManager::Instance();
    PostProcessing* post = PostProcessing::Instance();
    Json::Value in;
    in["mSkybox"] = "Level2";
    in["mUseSkyBox"] = false;
    // 0.25, 0.5 and 1.0 are exact in a float, so they come back unchanged after passing through
    // the vec3 and the documents can be compared for equality.
    in["mClearColor"]["x"] = 0.25;
    in["mClearColor"]["y"] = 0.5;
    in["mClearColor"]["z"] = 1.0;
    // JsonCpp's equality also compares the stored type, so a signed 3 would not match an unsigned
    // one in the output.
    in["mActualEffect"] = Json::UInt(3);
    g->FromJson(in);
    Json::Value out;
    g->ToJson(out);
    EXPECT_EQ(out, in);

    Json::Value bad;
    bad["mSkybox"] = 12;
    bad["mUseSkyBox"] = "yes";
    bad["mClearColor"] = "red";
    bad["mActualEffect"] = "four";
    testing::internal::CaptureStdout();
    g->FromJson(bad);
    const std::string warnings = testing::internal::GetCapturedStdout();
    // One line per rejected key: four bad values, four line ends.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 4) << warnings;
    Json::Value kept;
    g->ToJson(kept);
    EXPECT_EQ(kept, in);

    // Missing keys read as empty, false, zero and effect 0.
    g->FromJson(Json::Value(Json::objectValue));
    // A missing key overwrites the current value, whereas a wrong type above left it alone.
    EXPECT_EQ(g->mSkybox, "");
    EXPECT_FALSE(g->mUseSkyBox);
    EXPECT_EQ(g->mClearColor, glm::vec3(0.0f));
    EXPECT_EQ(post->mActualEffect, 0);
    g->mUseSkyBox = true;
}

TEST(GraphicsManagerTest, MissingNamesFallBackWithTheirWarningLines) {
    REQUIRE_RENDERER();
    GraphicsManager* g = GraphicsManager::Instance();
    struct Case {
        // Kept as a callable so that the lookup runs inside the stdout capture of the loop, not
        // while the table is being built.
        std::function<bool()> lookup;
        std::string line;
    };
    // Shaders, models and fonts fall back to a named default, while a missing texture gives
    // nullptr. The last case is a hit, which must print nothing.
    const std::vector<Case> cases = {
        {[g] { return g->GetShader("Nope") == g->mShaders.at("Phong"); }, "Warning: Couldn't find shader: (Nope)\n"},
        {[g] { return g->GetModel("Nope") == g->mModels.at("Sphere"); }, "Warning: Couldn't find Model: (Nope)\n"},
        {[g] { return g->GetFont("") == &g->mFonts.at("Comic Sans"); }, "Warning: Couldn't find Model: ()\n"},
        {[g] { return g->GetTexture("Nope") == nullptr; }, "Warning: Couldn't find texture: (Nope)\n"},
        {[g] { return g->GetShader("Text") == g->mShaders.at("Text"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        testing::internal::CaptureStdout();
        EXPECT_TRUE(c.lookup());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    }
}

TEST(GraphicsManagerTest, DuplicateRegistrationsWarnAndOnlyModelsTakeTheNewEntry) {
    REQUIRE_RENDERER();
    GraphicsManager* g = GraphicsManager::Instance();
    const GLuint simple = g->mShaders.at("Simple");
    const size_t glyphs = g->mFonts.at("Tomodachy").mGlyphs.size();
    // AddModel replaces the map entry, so this pointer is what allows the original sphere to be
    // put back below.
    Model* sphere = g->mModels.at("Sphere");
    // Built before the capture starts, because the constructor prints a line of its own when its
    // file does not exist.
    Model replacement("assets/Models/NotThere.fbx");

    testing::internal::CaptureStdout();
    g->AddShader("Simple", "assets/Shaders/Texture.vert", "assets/Shaders/Texture.frag");
    g->AddFont("Tomodachy", "assets/Fonts/NoSuchFont.ttf");
    g->AddModel("Sphere", &replacement);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Warning: This shader already exists (Simple)\n"
              "Warning: This Font already exists (Tomodachy)\n"
              "Warning: This model already exists (Sphere)\n");
    EXPECT_EQ(g->mShaders.at("Simple"), simple);
    EXPECT_EQ(g->mFonts.at("Tomodachy").mGlyphs.size(), glyphs);
    EXPECT_EQ(g->mModels.at("Sphere"), &replacement);
    // The replacement is a local object, so leaving it registered would give later tests a pointer
    // to a destroyed model.
    g->mModels["Sphere"] = sphere;

    testing::internal::CaptureStdout();
    g->LoadSkyboxes();
    // A position of 0 means the output starts with this line; what follows it is not checked.
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("Warning: This SkyBox already exists (Degraded)\n"), 0u);
}

TEST(GraphicsManagerTest, SkyboxLookupKeepsThePreviousOneOnlyForAnEmptyName) {
    REQUIRE_RENDERER();
    GraphicsManager* g = GraphicsManager::Instance();
    g->SetSkybox("Level3");
    EXPECT_EQ(g->mSkyboxTexture, g->mSkyboxes.at("Level3"));
    g->SetSkybox("");
    EXPECT_EQ(g->mSkybox, "Level3");
    EXPECT_EQ(g->mSkyboxTexture, g->mSkyboxes.at("Level3"));
    testing::internal::CaptureStdout();
    g->SetSkybox("Mars");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: Couldn't find texture: (Mars)\n");
    // Unlike the empty name, an unknown one is stored and the texture drops to 0, so the name and
    // the texture no longer describe the same sky.
    EXPECT_EQ(g->mSkybox, "Mars");
    EXPECT_EQ(g->mSkyboxTexture, 0u);
}

TEST(GraphicsManagerTest, WindowSizedTargetsStayCompleteAfterResize) {
    REQUIRE_RENDERER();
    GraphicsManager* g = GraphicsManager::Instance();
    g->Resize(203, 101);
    const GLuint targets[] = {PostProcessing::Instance()->mFramebuffer, g->mOutlineMaskFramebuffer};
    for (GLuint framebuffer : targets) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        // This variable first receives the name of the attached texture and, once that is copied
        // to texture, the width of its top level.
        GLint width = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &width);
        GLint texture = width;
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        EXPECT_EQ(width, 203);
    }
    // Only completeness is checked for the shadow map, not its size.
    glBindFramebuffer(GL_FRAMEBUFFER, g->mShadowMapFramebuffer);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Later tests share this renderer, so the targets go back to the test window's size.
    g->Resize(GlTestContext::kWidth, GlTestContext::kHeight);
}

// Every asset missing: each file prints its line, the fallbacks take over
// and a frame and the splash still render. Runs in a child process of its
// own so its renderer starts from nothing.
TEST(GraphicsManagerStartupTest, StartsAndRendersWithNoAssetsAtAll) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << GlTestContext::Reason();
    // The threadsafe style runs the test binary again for the child instead of continuing from a
    // plain fork, so the child does not inherit the parent's GL state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports by exit code: 3 when there is no GL context, 4 when a fallback is missing
    // and 0 on success. A crash ends it with a signal and fails the expectation as well.
    EXPECT_EXIT(
        {
            if (!GlTestContext::Available()) std::exit(3);
            char pattern[] = "/tmp/gfxcore_noassets_XXXXXX";
            const std::string empty = mkdtemp(pattern);
            std::filesystem::current_path(empty);
            WindowSettings::Instance()->mWidth = 64;
            WindowSettings::Instance()->mHeight = 36;
            GraphicsManager* g = GraphicsManager::Instance();
            g->Initialize();
            if (g->GetModel("Nothing") == nullptr || g->GetFont("Comic Sans")->mGlyphs.size() != 0) std::exit(4);
            g->mSkybox = "Level1";
            g->LevelLoaded();
            g->Render();
            g->DrawSplash();
            std::filesystem::remove_all(empty);
            // Programs that failed to link leave GL errors behind, not crashes.
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// A size the driver cannot back with render targets (here past its largest
// texture): start-up reports it and goes on at the default size.
TEST(GraphicsManagerStartupTest, RenderTargetsThatCannotBeMadeFallBackToTheDefaultSize) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << GlTestContext::Reason();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Both dimensions must be reset, not only the one that is too large: the height of 36 is
    // expected to become kDefaultHeight too.
    EXPECT_EXIT(
        {
            if (!GlTestContext::Available()) std::exit(3);
            WindowSettings* window = WindowSettings::Instance();
            window->mWidth = 40000;
            window->mHeight = 36;
            GraphicsManager* g = GraphicsManager::Instance();
            g->Initialize();
            if (window->mWidth != WindowSettings::kDefaultWidth || window->mHeight != WindowSettings::kDefaultHeight) {
                std::exit(4);
            }
            g->Render();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
