// Pictures drawn by the real renderer with the render components, read
// back from a small hidden window. Skipped without a display.
#include "RenderComponentFixture.h"
#include "graphics/GlTestContext.h"

#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/Factory.h"
#include "vexlorengine/graphics/Light.h"
#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/PlaneColor.h"
#include "vexlorengine/graphics/PostProcessing.h"
#include "vexlorengine/graphics/Text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stb/stb_image_write.h>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using Image = std::vector<unsigned char>;

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const Image& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * GlTestContext::kWidth + x) * 4;
    return {image[i], image[i + 1], image[i + 2]};
}

int CountPixels(const Image& image, const std::function<bool(const Rgb&)>& test) {
    int count = 0;
    for (int y = 0; y < GlTestContext::kHeight; ++y)
        for (int x = 0; x < GlTestContext::kWidth; ++x) count += test(PixelAt(image, x, y)) ? 1 : 0;
    return count;
}

int Brightness(const Rgb& c) { return c.r + c.g + c.b; }

} // namespace

class RenderComponentsFrameTest : public RenderComponentTest {
protected:
    void SetUp() override {
        // The renderer first: it sets the window size the fixture restores.
        const bool ready = GlTestContext::Renderer();
        RenderComponentTest::SetUp();
        if (!ready) GTEST_SKIP() << GlTestContext::Reason();
        RegisterEngineComponents();
        mGraphics->mUseSkyBox = false;
        mGraphics->mClearColor = glm::vec3(0.0f);
        PostProcessing::Instance()->SetEffect(0);
        GlobalSettings::Instance()->mEngineMode = EngineMode::Play;
    }

    Camera* AddCamera(const std::string& name, int preference, int type, const glm::vec3& position,
                      const glm::vec3& euler = glm::vec3(0.0f)) {
        GameObject* object = Make(name);
        object->mTransform.mPosition = position;
        object->mTransform.SetRotationEuler(euler);
        return Attach<Camera>(object, [&](Camera& camera) {
            camera.mPreference = preference;
            camera.mCameraType = type;
            camera.mFOV = 0.8f;
            camera.mSize = 10.0f;
            camera.mRenderSkyBox = false;
        });
    }

    ModelRenderer* AddFlatBox(const std::string& name, const glm::vec3& position, const glm::vec3& scale,
                              const glm::vec4& color, std::set<int> excluded = {}) {
        GameObject* object = Make(name);
        object->mTransform.mPosition = position;
        object->mTransform.mScale = scale;
        object->mTransform.Update();
        ModelRenderer* renderer = Attach<ModelRenderer>(object, [&](ModelRenderer& r) {
            r.mModelName = "Cube";
            r.mShaderName = "PlaneColor";
            r.mCameras = excluded;
        });
        Attach<PlaneColor>(object, [&](PlaneColor& p) { p.mColor = color; });
        return renderer;
    }

    ModelRenderer* AddLitBox(const std::string& name, const glm::vec3& position, const glm::vec3& scale) {
        GameObject* object = Make(name);
        object->mTransform.mPosition = position;
        object->mTransform.mScale = scale;
        object->mTransform.Update();
        ModelRenderer* renderer = Attach<ModelRenderer>(object, [](ModelRenderer& r) { r.mModelName = "Cube"; });
        Attach<Material>(object, [](Material& m) {
            m.mAmbient = glm::vec3(1.0f);
            m.mDiffuse = glm::vec3(1.0f);
            m.mSpecular = glm::vec3(0.0f);
        });
        return renderer;
    }

    Image Frame() {
        for (Camera* camera : mGraphics->mCameraList) camera->UpdateView();
        mGraphics->Render();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return GlTestContext::ReadPixels();
    }

    // Window pixel (top row 0) of a world point seen by camera.
    static glm::ivec2 ScreenPoint(const Camera* camera, const glm::vec3& world) {
        const glm::vec4 clip = camera->mCameraToWindow * camera->mWorldToCamera * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::ivec2(static_cast<int>((ndc.x * 0.5f + 0.5f) * GlTestContext::kWidth),
                          static_cast<int>((0.5f - ndc.y * 0.5f) * GlTestContext::kHeight));
    }
};

TEST_F(RenderComponentsFrameTest, HudCameraDrawsOverTheGameCamera) {
    Camera* game = AddCamera("GameCamera", 0, Camera::Perspective, glm::vec3(0.0f, 0.0f, 10.0f));
    Camera* hud = AddCamera("HUD", 10, Camera::Orthographic, glm::vec3(0.0f, 0.0f, 10.0f));
    AddFlatBox("World", glm::vec3(0.0f), glm::vec3(3.0f), glm::vec4(1, 0, 0, 1), {hud->GetOwnerId()});
    AddFlatBox("Badge", glm::vec3(0.0f), glm::vec3(1.0f), glm::vec4(0, 1, 0, 1), {game->GetOwnerId()});
    mGraphics->LevelLoaded();
    const Image image = Frame();
    const Rgb centre = PixelAt(image, 160, 90);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r, 50);
    const Rgb below = PixelAt(image, 160, 90 + 25);   // the world box around the badge
    EXPECT_GT(below.r, 200);
    EXPECT_LT(below.g, 50);
}

TEST_F(RenderComponentsFrameTest, BoxCastsAShadowOnTheFloor) {
    Camera* camera = AddCamera("GameCamera", 0, Camera::Perspective, glm::vec3(0.0f, 10.0f, 10.0f),
                               glm::vec3(glm::radians(-45.0f), 0.0f, 0.0f));
    AddLitBox("Floor", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(30.0f, 1.0f, 30.0f));
    AddLitBox("Box", glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(1.5f));
    GameObject* sun = Make("Sun");
    sun->mTransform.mPosition = glm::vec3(0.0f, 50.0f, 0.0f);
    sun->mTransform.SetRotationEuler(glm::vec3(glm::radians(-90.0f), 0.0f, 0.0f));   // shines straight down
    Attach<Light>(sun, [](Light& light) {
        light.mFirstLight = true;
        light.mLighType = Light::Directional;
        light.mAmbient = glm::vec3(0.1f);
        light.mDiffuse = glm::vec3(0.8f);
    });
    mGraphics->LevelLoaded();
    const Image image = Frame();
    const glm::ivec2 shaded = ScreenPoint(camera, glm::vec3(0.0f));
    const glm::ivec2 lit = ScreenPoint(camera, glm::vec3(4.0f, 0.0f, 0.0f));
    const int shadedBrightness = Brightness(PixelAt(image, shaded.x, shaded.y));
    const int litBrightness = Brightness(PixelAt(image, lit.x, lit.y));
    EXPECT_GT(litBrightness, 400);
    EXPECT_LT(shadedBrightness * 2, litBrightness);
}

TEST_F(RenderComponentsFrameTest, SkyboxFillsTheBackgroundOnlyWhenTheCameraAsks) {
    mGraphics->mClearColor = glm::vec3(1.0f, 0.0f, 1.0f);
    mGraphics->mUseSkyBox = true;
    mGraphics->SetSkybox("Level1");
    ASSERT_NE(mGraphics->mSkyboxTexture, 0u);
    Camera* camera = AddCamera("GameCamera", 0, Camera::Perspective, glm::vec3(0.0f));
    mGraphics->LevelLoaded();
    const auto magenta = [](const Rgb& c) { return c.r > 240 && c.g < 15 && c.b > 240; };

    EXPECT_EQ(CountPixels(Frame(), magenta), GlTestContext::kWidth * GlTestContext::kHeight);
    camera->mRenderSkyBox = true;
    EXPECT_EQ(CountPixels(Frame(), magenta), 0);
}

TEST_F(RenderComponentsFrameTest, InvisibleOrExcludedRenderablesLeaveNoPixels) {
    Camera* camera = AddCamera("GameCamera", 0, Camera::Perspective, glm::vec3(0.0f, 0.0f, 10.0f));
    ModelRenderer* hidden = AddFlatBox("Hidden", glm::vec3(-2.0f, 0.0f, 0.0f), glm::vec3(2.0f), glm::vec4(1.0f));
    AddFlatBox("Excluded", glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(2.0f), glm::vec4(1.0f), {camera->GetOwnerId()});
    hidden->mVisible = false;
    mGraphics->LevelLoaded();
    const auto lit = [](const Rgb& c) { return Brightness(c) > 30; };
    EXPECT_EQ(CountPixels(Frame(), lit), 0);
    hidden->mVisible = true;
    EXPECT_GT(CountPixels(Frame(), lit), 100);
}

TEST_F(RenderComponentsFrameTest, TextDrawsInItsColour) {
    AddCamera("HUD", 10, Camera::Orthographic, glm::vec3(0.0f, 0.0f, 10.0f));
    GameObject* label = Make("Label");
    label->mTransform.mPosition = glm::vec3(-3.0f, -1.0f, 0.0f);
    label->mTransform.Update();
    Attach<Text>(label, [](Text& text) {
        text.mFontName = "Comic Sans";
        text.mScale = 0.02f;
        text.mColor = glm::vec3(0.0f, 1.0f, 0.0f);
        text.lEnglish = "HELLO";
    });
    mGraphics->LevelLoaded();
    const Image image = Frame();
    EXPECT_GT(CountPixels(image, [](const Rgb& c) { return c.g > 150 && c.r < 60 && c.b < 60; }), 50);
    EXPECT_EQ(CountPixels(image, [](const Rgb& c) { return c.r > 60 || c.b > 60; }), 0);
}

TEST_F(RenderComponentsFrameTest, MenuLevelIsALitScene) {
    const std::filesystem::path level = std::filesystem::current_path() / "assets" / "Levels" / "Menu.json";
    ASSERT_TRUE(Factory::LoadObjects(level.string()));
    mGraphics->FromJson(Factory::LevelSettings());
    PostProcessing::Instance()->SetEffect(0);
    mGraphics->LevelLoaded();
    ASSERT_FALSE(mGraphics->mLights.empty());
    ASSERT_GE(mGraphics->mCameraList.size(), 2u);
    FrameRateController::Instance()->mDt = 0.016f;
    for (int frame = 0; frame < 30; ++frame) mManager->Update();
    const Image image = Frame();
    // ROVLET_TEST_PICTURES names a folder that gets the picture, to look at.
    if (const char* folder = std::getenv("ROVLET_TEST_PICTURES")) {
        const std::string file = std::string(folder) + "/Menu.png";
        stbi_write_png(file.c_str(), GlTestContext::kWidth, GlTestContext::kHeight, 4, image.data(),
                       GlTestContext::kWidth * 4);
    }
    // Not a blank picture: many distinct colours (sky, lit and shaded faces).
    std::set<int> colours;
    for (int y = 0; y < GlTestContext::kHeight; y += 4)
        for (int x = 0; x < GlTestContext::kWidth; x += 4) {
            const Rgb c = PixelAt(image, x, y);
            colours.insert((c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16);
        }
    EXPECT_GT(colours.size(), 20u);
}

// The frame skips the outline mask and its composite when nothing is
// outlined; the picture must be the one the full outline path draws, for a
// shipped level and for a scene with an outlined box.
TEST_F(RenderComponentsFrameTest, SkippingTheOutlinePassLeavesThePictureAsItWas) {
    const auto largestDifference = [](const Image& a, const Image& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            largest = std::max(largest, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
        return largest;
    };
    const std::filesystem::path level = std::filesystem::current_path() / "assets" / "Levels" / "Sandbox.json";
    ASSERT_TRUE(Factory::LoadObjects(level.string()));
    mGraphics->FromJson(Factory::LevelSettings());
    PostProcessing::Instance()->SetEffect(0);
    mGraphics->LevelLoaded();
    ASSERT_FALSE(mGraphics->mCameraList.empty());
    mGraphics->mAlwaysComposeOutline = true;
    const Image reference = Frame();
    mGraphics->mAlwaysComposeOutline = false;
    const Image fast = Frame();
    EXPECT_LE(largestDifference(reference, fast), 2);

    ModelRenderer* box = AddLitBox("Outlined", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2.0f));
    box->mOutlineActive = true;
    box->mOutlineColor = glm::vec3(1.0f, 0.0f, 1.0f);
    box->AddToCameras();
    mGraphics->mAlwaysComposeOutline = true;
    const Image outlinedReference = Frame();
    mGraphics->mAlwaysComposeOutline = false;
    const Image outlined = Frame();
    EXPECT_LE(largestDifference(outlinedReference, outlined), 2);
    // And the outline is really there in both.
    EXPECT_GT(largestDifference(fast, outlined), 100);
}
