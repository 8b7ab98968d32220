// Pictures drawn by the real renderer with the render components, read
// back from a small hidden window. Skipped without a display.
#include "RenderComponentFixture.h"
#include "graphics/GlTestContext.h"

#include "vexlorengine/core/ResourceManager.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/Factory.h"
#include "vexlorengine/graphics/Font.h"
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

// Channels run from 0 to 255. They are held as int so that failure messages print them as numbers,
// where an unsigned char would print as a character.
struct Rgb {
    int r, g, b;
};

// Four bytes make a pixel, and the fourth is left out. In a window 320 pixels wide, pixel (2, 1)
// starts at byte (1 * 320 + 2) * 4 = 1288. x and y must lie inside the window, as the vector is
// indexed without a check.
Rgb PixelAt(const Image& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * GlTestContext::kWidth + x) * 4;
    return {image[i], image[i + 1], image[i + 2]};
}

// Looks at the whole window, so a count of 0 proves that no pixel anywhere passes the test, and
// kWidth * kHeight that all of them do.
int CountPixels(const Image& image, const std::function<bool(const Rgb&)>& test) {
    int count = 0;
    for (int y = 0; y < GlTestContext::kHeight; ++y)
        for (int x = 0; x < GlTestContext::kWidth; ++x) count += test(PixelAt(image, x, y)) ? 1 : 0;
    return count;
}

// Runs from 0 for black to 765 for white, the scale of the brightness thresholds in the tests.
int Brightness(const Rgb& c) { return c.r + c.g + c.b; }

} // namespace

class RenderComponentsFrameTest : public RenderComponentTest {
protected:
    void SetUp() override {
        // The renderer first: it sets the window size the fixture restores.
        const bool ready = GlTestContext::Renderer();
        // Runs even without a display, since gtest calls TearDown after a skipped SetUp too, and
        // TearDown needs mManager and the saved values.
        RenderComponentTest::SetUp();
        if (!ready) GTEST_SKIP() << GlTestContext::Reason();
        RegisterEngineComponents();
        // Skybox, clear colour and effect live in singletons that outlast a test, so they are set
        // each time for a black background whatever ran before.
        mGraphics->mUseSkyBox = false;
        mGraphics->mClearColor = glm::vec3(0.0f);
        PostProcessing::Instance()->SetEffect(0);
        // Comes after the fixture's SetUp has saved the mode, so TearDown can bring the former one
        // back.
        GlobalSettings::Instance()->mEngineMode = EngineMode::Play;
    }

    // All settings are in place before Attach runs Initialize. The skybox stays off until a test
    // turns it on.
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

    // Tests without any light can still read this box's colour off the screen. excluded holds the
    // owner ids of cameras that must not draw it; the empty default excludes none.
    ModelRenderer* AddFlatBox(const std::string& name, const glm::vec3& position, const glm::vec3& scale,
                              const glm::vec4& color, std::set<int> excluded = {}) {
        GameObject* object = Make(name);
        object->mTransform.mPosition = position;
        object->mTransform.mScale = scale;
        // Position and scale are written straight into the transform, so Update follows before any
        // component is attached.
        object->mTransform.Update();
        ModelRenderer* renderer = Attach<ModelRenderer>(object, [&](ModelRenderer& r) {
            r.mModelName = "Cube";
            r.mShaderName = "PlaneColor";
            r.mCameras = excluded;
        });
        Attach<PlaneColor>(object, [&](PlaneColor& p) { p.mColor = color; });
        return renderer;
    }

    // White ambient and diffuse leave the pixel's colour to the light, and zero specular keeps out
    // highlights that would shift with the camera. No shader name is given, so the ModelRenderer's
    // own default applies.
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
        // No game loop runs here, so each camera's view is refreshed by hand. ScreenPoint reads
        // the camera's matrices, which is why tests call it after a Frame.
        for (Camera* camera : mGraphics->mCameraList) camera->UpdateView();
        mGraphics->Render();
        // Rendering may go through off-screen targets, while the finished picture is in the
        // window, framebuffer 0.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return GlTestContext::ReadPixels();
    }

    // Window pixel (top row 0) of a world point seen by camera.
    static glm::ivec2 ScreenPoint(const Camera* camera, const glm::vec3& world) {
        // Dividing by w gives -1 to 1 on both axes. The point (0.5, 0.5) then lands at 0.75 of the
        // width and, as rows count downward, at 0.25 of the height. The viewport's offset is not
        // added here, so the result fits cameras that fill the window.
        const glm::vec4 clip = camera->mCameraToWindow * camera->mWorldToCamera * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::ivec2(static_cast<int>((ndc.x * 0.5f + 0.5f) * GlTestContext::kWidth),
                          static_cast<int>((0.5f - ndc.y * 0.5f) * GlTestContext::kHeight));
    }
};

// Each box is kept from the other's camera: the red one shows only in the game view, the green one
// only in the HUD. Both sit at the origin, so the middle pixel tells which camera's picture ended
// up on top.
TEST_F(RenderComponentsFrameTest, HudCameraDrawsOverTheGameCamera) {
    Camera* game = AddCamera("GameCamera", 0, Camera::Perspective, glm::vec3(0.0f, 0.0f, 10.0f));
    Camera* hud = AddCamera("HUD", 10, Camera::Orthographic, glm::vec3(0.0f, 0.0f, 10.0f));
    AddFlatBox("World", glm::vec3(0.0f), glm::vec3(3.0f), glm::vec4(1, 0, 0, 1), {hud->GetOwnerId()});
    AddFlatBox("Badge", glm::vec3(0.0f), glm::vec3(1.0f), glm::vec4(0, 1, 0, 1), {game->GetOwnerId()});
    mGraphics->LevelLoaded();
    const Image image = Frame();
    // These numbers are the middle of a 320 by 180 window and have to follow any change of its
    // size.
    const Rgb centre = PixelAt(image, 160, 90);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r, 50);
    const Rgb below = PixelAt(image, 160, 90 + 25);   // the world box around the badge
    EXPECT_GT(below.r, 200);
    EXPECT_LT(below.g, 50);
}

// A renderable without a Material kept the shader's colours of whatever was
// drawn before it (a grey pillar turned gold): it takes the default material.
TEST_F(RenderComponentsFrameTest, AnObjectWithoutAMaterialDrawsWithTheDefaultMaterial) {
    Camera* camera = AddCamera("GameCamera", 0, Camera::Perspective, glm::vec3(0.0f, 0.0f, 10.0f));
    GameObject* light = Make("Sun");
    light->mTransform.mPosition = glm::vec3(0.0f, 0.0f, 10.0f);
    light->mTransform.Update();
    Attach<Light>(light);
    GameObject* pillar = Make("Pillar");
    pillar->mTransform.mPosition = glm::vec3(-2.0f, 0.0f, 0.0f);
    pillar->mTransform.mScale = glm::vec3(1.5f);
    pillar->mTransform.Update();
    Attach<ModelRenderer>(pillar, [](ModelRenderer& r) { r.mModelName = "Cube"; });
    mGraphics->LevelLoaded();
    // Draws once before measuring. This readies the camera for ScreenPoint and means that both
    // measurements are taken from a second frame of their scene.
    Frame();
    // The middle of the pillar's front face: a cube 1.5 units wide, centred on z = 0, reaches to z
    // = 0.75.
    const glm::ivec2 at = ScreenPoint(camera, glm::vec3(-2.0f, 0.0f, 0.75f));
    const Rgb alone = PixelAt(Frame(), at.x, at.y);

    ModelRenderer* gold = AddLitBox("Gold", glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(1.5f));
    gold->mOwner->GetComponent<Material>()->mAmbient = glm::vec3(1.0f, 0.8f, 0.0f);
    gold->mOwner->GetComponent<Material>()->mDiffuse = glm::vec3(1.0f, 0.8f, 0.0f);
    // Shader values left by the gold box can reach a pillar drawn before it only in the following
    // frame, so the colour is read from the second one. Gold has no blue, so a leak would pull the
    // pillar's blue toward 0.
    Frame();
    const Rgb beside = PixelAt(Frame(), at.x, at.y);
    EXPECT_NEAR(alone.r, beside.r, 3);
    EXPECT_NEAR(alone.g, beside.g, 3) << "the pillar must not take the gold box's colour";
    EXPECT_NEAR(alone.b, beside.b, 3);
}

// The floor's top lies at y = -0.5 + 0.5 = 0. The box spans y 2.25 to 3.75 and reaches 0.75 to
// each side of the origin, so with the sun overhead its shadow covers the origin. On the camera's
// line to that point y equals z, so the line passes in front of the box and the floor is seen, not
// the box.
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
    // Four units to the side is well clear of the shadow, which ends at 0.75.
    const glm::ivec2 lit = ScreenPoint(camera, glm::vec3(4.0f, 0.0f, 0.0f));
    const int shadedBrightness = Brightness(PixelAt(image, shaded.x, shaded.y));
    const int litBrightness = Brightness(PixelAt(image, lit.x, lit.y));
    // This bound rules out a picture that is dark all over. The next one asks for less than half
    // the light in the shadow: with 420 on the open floor, 209 passes and 210 fails.
    EXPECT_GT(litBrightness, 400);
    EXPECT_LT(shadedBrightness * 2, litBrightness);
}

TEST_F(RenderComponentsFrameTest, SkyboxFillsTheBackgroundOnlyWhenTheCameraAsks) {
    // Magenta marks the pixels that nothing has drawn over.
    mGraphics->mClearColor = glm::vec3(1.0f, 0.0f, 1.0f);
    mGraphics->mUseSkyBox = true;
    mGraphics->SetSkybox("Level1");
    // Without a texture the second count below would say nothing about the skybox.
    ASSERT_NE(mGraphics->mSkyboxTexture, 0u);
    Camera* camera = AddCamera("GameCamera", 0, Camera::Perspective, glm::vec3(0.0f));
    mGraphics->LevelLoaded();
    const auto magenta = [](const Rgb& c) { return c.r > 240 && c.g < 15 && c.b > 240; };

    // mUseSkyBox is already on here, so an untouched background shows that the renderer's switch
    // alone is not enough. Only the camera's flag changes before the second count.
    EXPECT_EQ(CountPixels(Frame(), magenta), GlTestContext::kWidth * GlTestContext::kHeight);
    camera->mRenderSkyBox = true;
    EXPECT_EQ(CountPixels(Frame(), magenta), 0);
}

// The sky is drawn after the models known to draw only opaque pixels:
// everything else (blended, textured, see-through colours, other programs)
// may let it show through and so must not count as opaque.
TEST_F(RenderComponentsFrameTest, OnlyModelsWithoutSeeThroughPixelsCountAsOpaque) {
    GameObject* owner = Make("Shape");
    ModelRenderer* lit = Attach<ModelRenderer>(owner, [](ModelRenderer& r) { r.mModelName = "Cube"; });
    Material* material = Attach<Material>(owner);
    lit->mUniform = material;
    GameObject* flatOwner = Make("Flat");
    ModelRenderer* flat = Attach<ModelRenderer>(flatOwner, [](ModelRenderer& r) {
        r.mModelName = "Cube";
        r.mShaderName = "PlaneColor";
    });
    PlaneColor* colour = Attach<PlaneColor>(flatOwner);
    struct Case {
        const char* name;
        std::function<void()> set;
        const ModelRenderer* renderer;
        bool opaque;
    };
    const std::vector<Case> cases = {
        {"lit, plain material", [] {}, lit, true},
        {"lit, blended", [&] { lit->mBlendActive = true; }, lit, false},
        {"lit, textured material", [&] { material->mDiffuseTex = "Noise"; }, lit, false},
        {"lit, no material", [&] { lit->mUniform = nullptr; }, lit, true},
        {"lit, the model's own untextured materials", [&] { lit->mMaterialFromLoad = true; }, lit, true},
        {"another program", [&] { lit->SetShader("Texture"); }, lit, false},
        {"flat, full alpha", [&] { colour->mColor = glm::vec4(1.0f); }, flat, true},
        {"flat, see-through", [&] { colour->mColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.8f); }, flat, false},
        {"flat, no colour of its own", [&] { flat->mUniform = nullptr; }, flat, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lit->mBlendActive = false;
        lit->mMaterialFromLoad = false;
        lit->SetShader("Phong");
        lit->mUniform = material;
        material->mDiffuseTex.clear();
        flat->mUniform = colour;
        colour->mColor = glm::vec4(1.0f);
        c.set();
        EXPECT_EQ(c.renderer->IsOpaque(), c.opaque);
    }
}

// A see-through model in front of the sky blends with the sky, not with the
// clear colour, and an opaque one hides it wholly: the frame matches the
// one that draws the sky under everything.
TEST_F(RenderComponentsFrameTest, TheSkyShowsThroughSeeThroughModelsAsWhenDrawnFirst) {
    mGraphics->mClearColor = glm::vec3(1.0f, 0.0f, 1.0f);
    mGraphics->mUseSkyBox = true;
    mGraphics->SetSkybox("Level1");
    Camera* camera = AddCamera("GameCamera", 0, Camera::Perspective, glm::vec3(0.0f, 0.0f, 10.0f));
    camera->mRenderSkyBox = true;
    AddLitBox("Opaque", glm::vec3(-2.0f, 0.0f, 0.0f), glm::vec3(2.0f));
    ModelRenderer* seeThrough =
        AddFlatBox("SeeThrough", glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(2.0f), glm::vec4(0.0f, 1.0f, 0.0f, 0.5f));
    mGraphics->LevelLoaded();
    seeThrough->mVisible = false;
    const Image sky = Frame();
    seeThrough->mVisible = true;
    mGraphics->mDrawsSkyFirst = true;
    const Image reference = Frame();
    mGraphics->mDrawsSkyFirst = false;
    const Image image = Frame();
    int largest = 0;
    for (std::size_t i = 0; i < image.size(); ++i)
        largest = std::max(largest, std::abs(static_cast<int>(image[i]) - static_cast<int>(reference[i])));
    EXPECT_LE(largest, 2);
    // Half green, half the sky behind (not the magenta clear colour).
    const glm::ivec2 middle = ScreenPoint(camera, glm::vec3(2.0f, 0.0f, 1.0f));
    const Rgb seen = PixelAt(image, middle.x, middle.y);
    const Rgb behind = PixelAt(sky, middle.x, middle.y);
    EXPECT_NEAR(seen.r, behind.r / 2, 3);
    EXPECT_NEAR(seen.g, (255 + behind.g) / 2, 3);
    EXPECT_NEAR(seen.b, behind.b / 2, 3);
}

// Covers two separate ways to leave a box out: its own mVisible, and a camera's id in its excluded
// set. Both boxes are white on black, so either one showing would lift the count above 0.
TEST_F(RenderComponentsFrameTest, InvisibleOrExcludedRenderablesLeaveNoPixels) {
    Camera* camera = AddCamera("GameCamera", 0, Camera::Perspective, glm::vec3(0.0f, 0.0f, 10.0f));
    ModelRenderer* hidden = AddFlatBox("Hidden", glm::vec3(-2.0f, 0.0f, 0.0f), glm::vec3(2.0f), glm::vec4(1.0f));
    AddFlatBox("Excluded", glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(2.0f), glm::vec4(1.0f), {camera->GetOwnerId()});
    hidden->mVisible = false;
    mGraphics->LevelLoaded();
    const auto lit = [](const Rgb& c) { return Brightness(c) > 30; };
    EXPECT_EQ(CountPixels(Frame(), lit), 0);
    // The flag is switched after LevelLoaded and has to work in the next frame. The other box is
    // still excluded, so the pixels counted come from this one.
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
    // Letter edges may blend into darker green over the black background, so only strong green
    // counts as text. The second check then lets no pixel in the window carry red or blue above
    // 60.
    EXPECT_GT(CountPixels(image, [](const Rgb& c) { return c.g > 150 && c.r < 60 && c.b < 60; }), 50);
    EXPECT_EQ(CountPixels(image, [](const Rgb& c) { return c.r > 60 || c.b > 60; }), 0);
}

// A font keeps all its bitmaps in one texture, each with its edge repeated
// around it: a text must look as it does drawn from one texture per
// character, clamped to its edge, at a size where the filtering reaches the
// bitmaps' edges.
TEST_F(RenderComponentsFrameTest, TextFromTheFontsOneTextureLooksAsFromOneTexturePerCharacter) {
    AddCamera("HUD", 10, Camera::Orthographic, glm::vec3(0.0f, 0.0f, 10.0f));
    const Font* font = mGraphics->GetFont("Comic Sans");
    ASSERT_NE(font->mAtlas, 0u);
    GLint width = 0;
    GLint height = 0;
    glBindTexture(GL_TEXTURE_2D, font->mAtlas);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<unsigned char> atlas(static_cast<size_t>(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.data());
    // The same font with each bitmap cut out into a texture of its own.
    Font single = *font;
    std::vector<GLuint> made;
    for (auto& [code, glyph] : single.mGlyphs) {
        if (glyph.mSize.x == 0 || glyph.mSize.y == 0) continue;
        const glm::ivec2 first(glm::round(glm::vec2(glyph.mUv.x * width, glyph.mUv.y * height)));
        std::vector<unsigned char> bitmap;
        for (int y = 0; y < glyph.mSize.y; ++y)
            for (int x = 0; x < glyph.mSize.x; ++x)
                bitmap.push_back(atlas[static_cast<size_t>(first.y + y) * width + first.x + x]);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, glyph.mSize.x, glyph.mSize.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                     bitmap.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glyph.mTexture = texture;
        glyph.mUv = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
        made.push_back(texture);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    GameObject* object = Make("Label");
    object->mTransform.mPosition = glm::vec3(-4.5f, -2.0f, 0.0f);
    object->mTransform.Update();
    Text* text = Attach<Text>(object, [](Text& t) {
        t.mFontName = "Comic Sans";
        t.mScale = 0.04f;   // glyphs drawn larger than their bitmaps
        t.mColor = glm::vec3(1.0f);
        t.lEnglish = "Wg@0:\xC3\x91";
    });
    mGraphics->LevelLoaded();
    const Image fromAtlas = Frame();
    text->mFont = &single;
    const Image fromSingle = Frame();
    glDeleteTextures(static_cast<GLsizei>(made.size()), made.data());
    EXPECT_GT(CountPixels(fromAtlas, [](const Rgb& c) { return Brightness(c) > 300; }), 500);
    int largest = 0;
    for (std::size_t i = 0; i < fromAtlas.size(); ++i)
        largest = std::max(largest, std::abs(static_cast<int>(fromAtlas[i]) - static_cast<int>(fromSingle[i])));
    EXPECT_LE(largest, 2);
}

// A text keeps its laid-out characters from frame to frame: whatever changes
// what it shows must show at the next frame, as a text made with the new
// settings from the start shows it.
TEST_F(RenderComponentsFrameTest, AChangedTextShowsAtTheNextFrame) {
    struct Change {
        const char* name;
        std::function<void(GameObject&, Text&)> apply;
    };
    const std::vector<Change> changes = {
        {"string", [](GameObject&, Text& t) { t.lEnglish = "WORLD"; }},
        {"scale", [](GameObject&, Text& t) { t.mScale = 0.03f; }},
        {"object scale",
         [](GameObject& o, Text&) {
             o.mTransform.mScale = glm::vec3(1.5f);
             o.mTransform.Update();
         }},
        {"language",
         [](GameObject&, Text& t) {
             t.mMultiLanguage = false;
             t.mLanguage = 2;
         }},
        {"font", [this](GameObject&, Text& t) { t.mFont = mGraphics->GetFont("DejaVuSans"); }},
    };
    AddCamera("HUD", 10, Camera::Orthographic, glm::vec3(0.0f, 0.0f, 10.0f));
    const auto addLabel = [this](const std::string& name) {
        GameObject* object = Make(name);
        object->mTransform.mPosition = glm::vec3(-4.0f, -1.0f, 0.0f);
        object->mTransform.Update();
        Text* text = Attach<Text>(object, [](Text& t) {
            t.mFontName = "Comic Sans";
            t.mScale = 0.02f;
            t.mColor = glm::vec3(0.0f, 1.0f, 0.0f);
            t.lEnglish = "HELLO";
            t.lSpanish = "HOLA";
        });
        return std::make_pair(object, text);
    };
    const auto differing = [](const Image& a, const Image& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i] ? 1 : 0;
        return count;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        auto [shownObject, shown] = addLabel(std::string("Shown ") + change.name);
        auto [freshObject, fresh] = addLabel(std::string("Fresh ") + change.name);
        mGraphics->LevelLoaded();
        fresh->mVisible = false;
        const Image before = Frame();
        change.apply(*shownObject, *shown);
        const Image after = Frame();
        shown->mVisible = false;
        change.apply(*freshObject, *fresh);
        fresh->mVisible = true;
        const Image made = Frame();
        EXPECT_GT(differing(before, after), 100) << "the change does not show";
        EXPECT_EQ(differing(after, made), 0);
        fresh->mVisible = false;
    }
}

TEST_F(RenderComponentsFrameTest, MenuLevelIsALitScene) {
    // The path starts at the working directory, so the tests have to be run from the folder that
    // holds assets.
    const std::filesystem::path level = std::filesystem::current_path() / "assets" / "Levels" / "Menu.json";
    ASSERT_TRUE(Factory::LoadObjects(level.string()));
    // The level's settings can bring their own effect, so it is set to 0 after FromJson.
    // LevelLoaded comes last, once both objects and settings are in place.
    mGraphics->FromJson(Factory::LevelSettings());
    PostProcessing::Instance()->SetEffect(0);
    mGraphics->LevelLoaded();
    ASSERT_FALSE(mGraphics->mLights.empty());
    ASSERT_GE(mGraphics->mCameraList.size(), 2u);
    // Thirty updates of 0.016 seconds play about half a second of the level. The step is fixed, so
    // it does not depend on the speed of the machine, and TearDown restores it.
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
            // Each channel is cut to 16 steps, so nearly equal shades mostly share one key. The
            // colour (255, 128, 0) gives 15 * 256 + 8 * 16 + 0 = 3968.
            colours.insert((c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16);
        }
    EXPECT_GT(colours.size(), 20u);
}

// A later text behind an earlier one shows through the transparent parts of
// the earlier text's glyph rectangles (here the hole of a big "O").
TEST_F(RenderComponentsFrameTest, ALaterTextShowsThroughTheTransparentPartsOfAnEarlierOne) {
    // Were depth written for the clear parts of the O's rectangle too, the depth test would reject
    // the dot, which lies farther from the camera at z = 10.
    Camera* hud = AddCamera("HUD", 10, Camera::Orthographic, glm::vec3(0.0f, 0.0f, 10.0f));
    const float scale = 0.05f;
    const Font* font = mGraphics->GetFont("DejaVuSans");
    ASSERT_NE(font, nullptr);
    // Where the middle of each glyph's rectangle lies in its text's own space.
    const auto middle = [font, scale](const char* text) {
        const std::vector<Text::GlyphQuad> quads = Text::BuildQuads(font, text, scale);
        // Entries 0 and 10 are the x of the left and right edges, 1 and 6 the y of the two others.
        // A rectangle from (0.2, 0.0) to (1.0, 1.2) has its middle at (0.6, 0.6). For a text
        // without quads at(0) throws, which fails the test.
        const auto& v = quads.at(0).mVertices;
        return glm::vec3((v[0] + v[10]) * 0.5f, (v[1] + v[6]) * 0.5f, 0.0f);
    };
    const glm::vec3 hole(0.0f, 0.0f, 1.0f);
    const auto addText = [&](const char* name, const char* content, const glm::vec3& colour, float z) {
        GameObject* label = Make(name);
        // Subtracting the glyph's middle puts that middle exactly on the hole's x and y, whatever
        // the glyph's size. The camera is orthographic, so the different z values do not shift the
        // texts against each other on screen.
        label->mTransform.mPosition = glm::vec3(hole.x, hole.y, z) - middle(content);
        label->mTransform.Update();
        Attach<Text>(label, [&](Text& text) {
            text.mFontName = "DejaVuSans";
            text.mScale = scale;
            text.mColor = colour;
            text.lEnglish = content;
        });
    };
    addText("Front", "O", glm::vec3(0.0f, 1.0f, 0.0f), 1.0f);   // drawn first, nearer the camera
    addText("Behind", ".", glm::vec3(1.0f, 0.0f, 0.0f), 0.0f);  // drawn later, its dot in the O's hole
    mGraphics->LevelLoaded();
    const Image image = Frame();
    const glm::ivec2 centre = ScreenPoint(hud, hole);
    const Rgb seen = PixelAt(image, centre.x, centre.y);
    EXPECT_GT(seen.r, 150) << "the dot behind the O's hole is hidden (" << seen.r << ", " << seen.g << ", " << seen.b
                           << ")";
    // Without this check a missing O would let the test pass, as nothing could then cover the dot.
    EXPECT_GT(CountPixels(image, [](const Rgb& c) { return c.g > 150 && c.r < 60; }), 100) << "the O is drawn";
}

// Texts are UTF-8: the accented letters of the game's languages are drawn,
// each as wide as the font says, and a character the fonts lack is
// reported once however many frames draw it.
TEST_F(RenderComponentsFrameTest, AccentedUtf8TextIsDrawnAndAMissingCharacterIsReportedOnce) {
    Camera* hud = AddCamera("HUD", 10, Camera::Orthographic, glm::vec3(0.0f, 0.0f, 10.0f));
    const float scale = 0.02f;
    GameObject* label = Make("Label");
    label->mTransform.mPosition = glm::vec3(-4.0f, -0.5f, 0.0f);
    label->mTransform.Update();
    Text* text = Attach<Text>(label, [&](Text& t) {
        t.mFontName = "Comic Sans";
        t.mScale = scale;
        t.mColor = glm::vec3(0.0f, 1.0f, 0.0f);
        // Five characters in ten bytes. C3 B1, for one, decodes to (0x03 << 6) | 0x31 = 0xF1, the
        // letter ñ. The loop below looks up the same five by code point.
        t.lEnglish = "\xC3\xB1\xC3\xA9\xC3\xA7\xC2\xB7\xC3\x91";  // ñéç·Ñ
    });
    mGraphics->LevelLoaded();
    const Font* font = mGraphics->GetFont("Comic Sans");
    float advances = 0.0f;
    for (char32_t c : {U'ñ', U'é', U'ç', U'·', U'Ñ'}) {
        const Glyph* glyph = font->Find(c);
        ASSERT_NE(glyph, nullptr) << static_cast<unsigned>(c);
        // mAdvance counts in 64ths, so the shift yields whole units: an advance of 1280 becomes
        // 20, which is 0.4 in the world at scale 0.02.
        advances += static_cast<float>(glyph->mAdvance >> 6) * scale;
    }
    // The capture surrounds the drawing alone, so a report about one of these five letters would
    // make the text below non-empty.
    testing::internal::CaptureStdout();
    const Image image = Frame();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The drawn width: from the first to the last green column.
    int first = GlTestContext::kWidth, last = -1;
    for (int y = 0; y < GlTestContext::kHeight; ++y) {
        for (int x = 0; x < GlTestContext::kWidth; ++x) {
            // first starts beyond the right edge and last at -1, so the first green pixel moves
            // both. A picture without green leaves last at -1 for the check after the loops.
            if (PixelAt(image, x, y).g <= 150) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    ASSERT_GE(last, 0) << "nothing is drawn";
    // Start and end of the line going by the advances alone. The ink may begin a little after the
    // start and stop short of the last advance, hence the slack of 15 percent.
    const glm::ivec2 start = ScreenPoint(hud, glm::vec3(-4.0f, -0.5f, 0.0f));
    const glm::ivec2 end = ScreenPoint(hud, glm::vec3(-4.0f + advances, -0.5f, 0.0f));
    EXPECT_NEAR(last - first, end.x - start.x, 0.15 * (end.x - start.x)) << "five letters wide";

    // E2 82 AC decodes to 0x20AC, well past 0xFF. The text changes after loading, so the next
    // frame must pick it up, and the three frames together must print exactly one line.
    text->lEnglish = "\xE2\x82\xAC";  // the euro sign, beyond the fonts' Latin-1 range
    testing::internal::CaptureStdout();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: character '\xE2\x82\xAC' does not exist on the font\n");
}

// A main camera whose viewport starts 80 pixels to the right draws its
// picture there once: the box in the middle of its view lands 80 pixels
// right of the window's middle, not twice that.
TEST_F(RenderComponentsFrameTest, AMainCameraWithAnOffsetViewportDrawsAtItsViewportOnce) {
    Camera* camera = AddCamera("GameCamera", 0, Camera::Perspective, glm::vec3(0.0f, 0.0f, 10.0f));
    // Only the viewport's position changes; its size keeps the default.
    camera->mViewport.mPos = glm::ivec2(80, 0);
    AddFlatBox("Box", glm::vec3(0.0f), glm::vec3(1.0f), glm::vec4(1, 0, 0, 1));
    mGraphics->LevelLoaded();
    const Image image = Frame();
    const auto red = [](const Rgb& c) { return c.r > 200 && c.g < 50 && c.b < 50; };
    const int middle = GlTestContext::kWidth / 2, row = GlTestContext::kHeight / 2;
    EXPECT_TRUE(red(PixelAt(image, middle + 80, row))) << "the box is not 80 pixels right of the middle";
    EXPECT_FALSE(red(PixelAt(image, middle, row))) << "the box stayed in the middle";
    // An offset applied twice would put the box at middle + 160. In a window 320 pixels wide that
    // is column 320, one past the last, so column 319 is read instead.
    EXPECT_FALSE(red(PixelAt(image, middle + 160 < GlTestContext::kWidth ? middle + 160 : GlTestContext::kWidth - 1, row)));
}

// Shadows touch their casters: under a high and a low sun, the floor right
// behind a pillar, a 1-unit crate and a vehicle-sized box (standing a hair
// above the floor) is in shadow, while the open floor and the casters' lit
// tops show no acne. ROVLET_TEST_PICTURES gets the pictures.
TEST_F(RenderComponentsFrameTest, ShadowsTouchTheirCastersUnderAHighAndALowSun) {
    struct Caster {
        const char* name;
        glm::vec3 position;
        glm::vec3 scale;
    };
    // Positions are centres. The pillar (3 - 3 = 0) and the crate (0.5 - 0.5 = 0) stand on the
    // floor's top at y = 0, while the vehicle hovers at 0.58 - 0.5 = 0.08. Shadows run along z, so
    // the 6 units between neighbours in x keep them apart.
    const Caster casters[] = {{"Pillar", {-6.0f, 3.0f, 0.0f}, {1.0f, 6.0f, 1.0f}},
                              {"Crate", {0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}},
                              {"Vehicle", {6.0f, 0.58f, 0.0f}, {1.6f, 1.0f, 2.0f}}};
    for (const float sunPitch : {-80.0f, -30.0f}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(sunPitch)) + " degree sun");
        // Each sun gets its own fresh root, so no caster or light from the first pass appears in
        // the second picture.
        SetUp();
        Camera* camera = AddCamera("GameCamera", 0, Camera::Perspective, glm::vec3(0.0f, 14.0f, 14.0f),
                                   glm::vec3(glm::radians(-45.0f), 0.0f, 0.0f));
        AddLitBox("Floor", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(60.0f, 1.0f, 60.0f));
        for (const Caster& caster : casters) AddLitBox(caster.name, caster.position, caster.scale);
        // The sun stands over -Z and shines toward +Z (along -forward), so
        // the shadows fall toward the camera.
        GameObject* sun = Make("Sun");
        sun->mTransform.SetRotationEuler(glm::vec3(glm::radians(sunPitch), glm::radians(180.0f), 0.0f));
        sun->mTransform.Update();
        // The order matters: the first Update derives mForward from the rotation, the position is
        // computed from it, and the second Update takes the new position in.
        sun->mTransform.mPosition = 60.0f * sun->mTransform.mForward;
        sun->mTransform.Update();
        // The probes below lie on the +Z side of the casters, so they make sense only with the sun
        // standing toward -Z.
        ASSERT_LT(sun->mTransform.mForward.z, 0.0f);
        Attach<Light>(sun, [](Light& light) {
            light.mFirstLight = true;
            light.mLighType = Light::Directional;
            light.mAmbient = glm::vec3(0.1f);
            light.mDiffuse = glm::vec3(0.8f);
        });
        mGraphics->LevelLoaded();
        const Image image = Frame();
        if (const char* folder = std::getenv("ROVLET_TEST_PICTURES")) {
            const std::string file = std::string(folder) + "/Shadows" + std::to_string(static_cast<int>(-sunPitch)) + ".png";
            stbi_write_png(file.c_str(), GlTestContext::kWidth, GlTestContext::kHeight, 4, image.data(),
                           GlTestContext::kWidth * 4);
        }
        // A sun 80 degrees up gives 1 / tan 80 = 0.176, one at 30 degrees gives 1.73. The pillar,
        // 6 units high, thus throws a shadow of about 1.06 or 10.4 units, the crate one of 0.18 or
        // 1.73.
        const float slope = -sun->mTransform.mForward.z / sun->mTransform.mForward.y;   // floor run per unit of height
        const auto brightness = [&](const glm::vec3& world) {
            const glm::ivec2 p = ScreenPoint(camera, world);
            return Brightness(PixelAt(image, p.x, p.y));
        };
        // z = -6 is on the sun's side of the casters, where none of their shadows fall. The later
        // checks are measured against this brightness.
        const int openFloor = brightness(glm::vec3(0.0f, 0.0f, -6.0f));
        EXPECT_GT(openFloor, 250) << "the open floor is lit";
        for (const Caster& caster : casters) {
            SCOPED_TRACE(caster.name);
            const float top = caster.position.y + caster.scale.y * 0.5f;
            const float back = caster.position.z + caster.scale.z * 0.5f;
            const float length = top * slope;   // how far the shadow reaches past the back face
            // Stays close to the caster without passing the middle of its shadow. The crate's 0.18
            // units under the high sun give a probe of 0.09; under the low sun the cap of 0.3
            // applies.
            const float probe = std::min(0.3f, length * 0.5f);
            const int behind = brightness(glm::vec3(caster.position.x, 0.0f, back + probe));
            const glm::ivec2 at = ScreenPoint(camera, glm::vec3(caster.position.x, 0.0f, back + probe));
            EXPECT_LT(behind * 2, openFloor) << "the floor " << probe << " units behind is lit (pixel " << at.x << ", " << at.y << ")";
            // At 0.6 units beyond the shadow's tip the floor must be bright again, which catches
            // shadows that reach too far.
            const glm::vec3 past(caster.position.x, 0.0f, back + length + 0.6f);
            const glm::ivec2 pastPixel = ScreenPoint(camera, past);
            // Under the low sun the pillar's point lies at z = 0.5 + 10.4 + 0.6 = 11.5, almost
            // beneath the camera at z = 14. Such a point can fall below the last row, where there
            // is no pixel to read.
            if (pastPixel.y < GlTestContext::kHeight) {
                EXPECT_GT(brightness(past), openFloor * 3 / 4) << "the floor past the shadow is dark";
            }
            EXPECT_GT(brightness(glm::vec3(caster.position.x, top, caster.position.z)), openFloor * 3 / 4)
                << "its top is not lit";
        }
        TearDown();
    }
    // The last pass has already torn its scene down, and gtest still calls TearDown after this
    // body, so there has to be a root again.
    SetUp();
}

// The frame skips the outline mask and its composite when nothing is
// outlined, draws the outlines only around the outlined objects, draws the
// sky only where the opaque models left the background, and draws straight
// into the window; the picture must be the one the full path (the outline
// mask and filter over the whole picture, the sky under everything, the
// off-screen target and the copy) draws, for the shipped levels (Menu has a
// skybox, texts and a second camera; the shooting range its outlined
// targets under a skybox) and for a scene with an outlined box.
TEST_F(RenderComponentsFrameTest, SkippingTheOutlinePassLeavesThePictureAsItWas) {
    const auto largestDifference = [](const Image& a, const Image& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            largest = std::max(largest, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
        return largest;
    };
    Image fast;
    // The box below is drawn in the last level's scene.
    for (const char* name : {"Menu", "ShootingMinigame1", "Sandbox"}) {
        SCOPED_TRACE(name);
        mManager->DestroyRoot();
        mRoot = mManager->CreateRoot();
        mGraphics->mLevelLoaded = false;
        const std::filesystem::path level =
            std::filesystem::current_path() / "assets" / "Levels" / (std::string(name) + ".json");
        ResourceManager::Instance()->FromJson("assets/Levels/Assets/" + std::string(name) + "Assets.json");
        ASSERT_TRUE(Factory::LoadObjects(level.string()));
        mGraphics->FromJson(Factory::LevelSettings());
        PostProcessing::Instance()->SetEffect(0);
        mGraphics->LevelLoaded();
        ASSERT_FALSE(mGraphics->mCameraList.empty());
        // The vehicle's camera looks down the range at its targets, as in play.
        if (GameObject* camera = mManager->FindByName("DurvoCamera"); camera && std::string(name) == "ShootingMinigame1") {
            camera->mTransform.SetWorldPosition(glm::vec3(-6.0f, 4.0f, 0.0f));
            camera->mTransform.LookAtInverse(glm::vec3(40.0f, 2.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        }
        mGraphics->mAlwaysComposeOutline = true;
        mGraphics->mDrawsSkyFirst = true;
        const Image reference = Frame();
        EXPECT_FALSE(mGraphics->mDrawsStraight);
        mGraphics->mAlwaysComposeOutline = false;
        mGraphics->mDrawsSkyFirst = false;
        fast = Frame();
        if (const char* folder = std::getenv("ROVLET_TEST_PICTURES")) {
            const std::string file = std::string(folder) + "/" + name + "-frame.png";
            stbi_write_png(file.c_str(), GlTestContext::kWidth, GlTestContext::kHeight, 4, fast.data(),
                           GlTestContext::kWidth * 4);
        }
        EXPECT_TRUE(mGraphics->mDrawsStraight);
        EXPECT_LE(largestDifference(reference, fast), 2);
    }
    mGraphics->mUseSkyBox = false;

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

    // A plain box between the camera and the outlined one hides part of it,
    // and of its rim, as in the full composition.
    const glm::vec3 eye = mGraphics->mCameraList.front()->mOwner->mTransform.mWorldPosition;
    const glm::vec3 front = glm::mix(glm::vec3(0.0f, 1.0f, 0.0f), eye, 0.3f) + glm::vec3(0.0f, 0.6f, 0.0f);
    AddLitBox("InFront", front, glm::vec3(1.2f))->AddToCameras();
    mGraphics->mAlwaysComposeOutline = true;
    const Image coveredReference = Frame();
    mGraphics->mAlwaysComposeOutline = false;
    const Image covered = Frame();
    EXPECT_GT(largestDifference(outlined, covered), 100) << "the plain box is not in the picture";
    EXPECT_LE(largestDifference(coveredReference, covered), 2);
}

// The level generator centres each menu caption on its button from the
// font's advances; laid out by the engine with the real font, the caption's
// letters must sit in the middle of the button.
TEST_F(RenderComponentsFrameTest, MenuCaptionsSitInTheMiddleOfTheirButtons) {
    const std::filesystem::path level = std::filesystem::current_path() / "assets" / "Levels" / "Menu.json";
    ASSERT_TRUE(Factory::LoadObjects(level.string()));
    int captions = 0;
    // The lambda calls itself, so it needs a named std::function. A failed ASSERT inside leaves
    // only the current call, and the walk goes on in its caller.
    const std::function<void(GameObject*)> visit = [&](GameObject* parent) {
        for (GameObject* caption : parent->mChildList) {
            visit(caption);
            const std::string suffix = "Caption";
            const std::string& name = caption->mName;
            // The length is tested first because the unsigned subtraction would wrap round for a
            // name shorter than the suffix. "PlayCaption" passes and yields the button name
            // "Play", while a bare "Caption" is passed over.
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string buttonName = name.substr(0, name.size() - suffix.size());
            // The button is looked for among the caption's siblings, so both positions are
            // relative to the same parent and can be compared.
            const auto button = std::find_if(parent->mChildList.begin(), parent->mChildList.end(),
                                             [&](const GameObject* o) { return o->mName == buttonName; });
            const Text* text = caption->GetComponent<Text>();
            if (button == parent->mChildList.end() || text == nullptr) continue;
            const std::vector<Text::GlyphQuad> quads =
                Text::BuildQuads(mGraphics->GetFont(text->mFontName), text->lEnglish, text->GetGlyphScale());
            ASSERT_FALSE(quads.empty()) << name;
            // Both edges start at the first quad's left side; the loop then widens them to the
            // whole caption.
            float left = quads.front().mVertices[0];
            float right = left;
            for (const Text::GlyphQuad& quad : quads) {
                left = std::min(left, quad.mVertices[0]);
                right = std::max(right, quad.mVertices[10]);   // the quad's right edge
            }
            // Quad edges are measured from the caption's position. Edges at 0.1 and 2.1 with the
            // caption at x = 3.9 give a centre of 3.9 + 1.1 = 5.0, which has to match the button's
            // x.
            const float centre = caption->mTransform.mPosition.x + (left + right) * 0.5f;
            EXPECT_NEAR(centre, (*button)->mTransform.mPosition.x, 0.05f) << name << " \"" << text->lEnglish << "\"";
            ++captions;
        }
    };
    visit(mManager->mRoot);
    // Captions without a matching button or a Text are passed over silently, so the count makes
    // sure that enough pairs were really compared.
    EXPECT_GT(captions, 20);
}
