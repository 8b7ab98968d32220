/*
 * Renders whole frames through the engine's singletons and judges them by the pixels read back
 * from the window. The fixture supplies a camera with identity matrices, so world coordinates are
 * also clip coordinates, and an object that stays empty until a test puts a band on it. A test
 * chooses an effect, calls Frame once or more and compares the images, in which row 0 is the top
 * of the window. The effect, sky box and clear colour live in shared singletons, so the fixture
 * sets or resets them around the tests.
 */
#include "graphics/GlTestContext.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/IRenderable.h"
#include "vexlorengine/graphics/LineRenderer.h"
#include "vexlorengine/graphics/Model.h"
#include "vexlorengine/graphics/PostProcessing.h"
#include "vexlorengine/graphics/ShaderProgram.h"
#include "vexlorengine/graphics/TexturedScreen.h"
#include "vexlorengine/graphics/TubeTV.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Image = std::vector<unsigned char>;

// A flat white band across the upper part of the picture (y from 0.4 to
// 0.8 with identity camera matrices), outlined in magenta when asked.
class Band : public IRenderable {
    VEXLOR_COMPONENT(Band, IRenderable)
public:
    GLuint GetShader() override { return GraphicsManager::Instance()->GetShader("PlaneColor"); }
    void Render(GLuint program) override {
        // Program 0 stands for the band's own shader; RenderOutline passes its own program here
        // instead.
        const GLuint used = program != 0 ? program : GetShader();
        // The quad is scaled first and then moved: y becomes 0.6 plus or minus 0.2, which is 0.1
        // to 0.3 of the window height counted from the top.
        const glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.6f, 0.0f)) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(0.8f, 0.2f, 1.0f));
        ShaderProgram::SetMat4(used, "LocalToWorld", model);
        ShaderProgram::SetVec4(used, "color", glm::vec4(1.0f));
        GraphicsManager::Instance()->mModels.at("Quad")->Draw();
    }
    // Sets the rim colour and then reuses Render with the same program, so the outline pass covers
    // exactly the shape of the band.
    void RenderOutline(GLuint program) override {
        ShaderProgram::SetVec3(program, "OutlineColor", mOutline);
        Render(program);
    }
    // Black doubles as "no outline", so a band with the default colour is drawn plain.
    bool IsOutlined() const override { return mOutline != glm::vec3(0.0f); }
    glm::vec3 mOutline{0.0f};
};

class RenderFrameTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves g null, and TearDown still runs afterwards, which is why it tests g.
        if (!GlTestContext::Renderer()) GTEST_SKIP() << GlTestContext::Reason();
        g = GraphicsManager::Instance();
        g->mUseSkyBox = false;
        g->mClearColor = glm::vec3(0.0f);
        mCameraObject = std::make_unique<GameObject>("Camera");
        // These objects are built directly, so the ids are given by hand and must differ: 1 for
        // the camera, 2 for the band, 3 for the second camera of the outline test.
        mCameraObject->mId = 1;
        mCamera = mCameraObject->AddComponent<Camera>();
        mCamera->mWorldToCamera = glm::mat4(1.0f);
        mCamera->mCameraToWindow = glm::mat4(1.0f);
        mBandObject = std::make_unique<GameObject>("Band");
        mBandObject->mId = 2;
    }
    void TearDown() override {
        // The band goes before the fixture's camera, to which it was added.
        mBandObject.reset();
        mCameraObject.reset();
        if (g != nullptr) PostProcessing::Instance()->SetEffect(NoEffect);
    }

    // The returned pointer is borrowed; mBandObject owns the band. Cameras made after this call
    // need another AddToCameras.
    Band* AddBand() {
        Band* band = mBandObject->AddComponent<Band>();
        band->AddToCameras();
        return band;
    }

    Image Frame() {
        g->Render();
        // Reads must come from the window, whichever framebuffer the render left bound.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return GlTestContext::ReadPixels();
    }

    static int Pixel(const Image& image, int x, int y, int channel) {
        // Four bytes per pixel, rows stored one after another: x 2, y 1, channel 1 is byte (kWidth
        // + 2) * 4 + 1.
        return image[(static_cast<size_t>(y) * GlTestContext::kWidth + x) * 4 + channel];
    }

    // Summed difference of two pictures in the top and the bottom half.
    static std::pair<long, long> HalfDifferences(const Image& a, const Image& b) {
        long top = 0;
        long bottom = 0;
        for (int y = 0; y < GlTestContext::kHeight; ++y) {
            for (int x = 0; x < GlTestContext::kWidth; ++x) {
                // Only red, green and blue count; alpha is left out.
                for (int c = 0; c < 3; ++c) {
                    const long d = std::labs(Pixel(a, x, y, c) - Pixel(b, x, y, c));
                    (y < GlTestContext::kHeight / 2 ? top : bottom) += d;
                }
            }
        }
        return {top, bottom};
    }

    GraphicsManager* g = nullptr;
    std::unique_ptr<GameObject> mCameraObject;
    std::unique_ptr<GameObject> mBandObject;
    Camera* mCamera = nullptr;
};

}  // namespace

// Whatever the effect does to colours, what the band changes must be in
// the upper half of the window.
TEST_F(RenderFrameTest, CompositeIsUprightForEveryEffect) {
    for (int effect = 0; effect < kPostEffectCount; ++effect) {
        SCOPED_TRACE(PostProcessing::EffectLabel(effect));
        PostProcessing::Instance()->SetEffect(effect);
        // The picture without the band is taken under the same effect, so what the effect itself
        // draws cancels out in the difference.
        const Image empty = Frame();
        Band* band = AddBand();
        const Image banded = Frame();
        // The band has to go before the next effect takes its empty picture.
        mBandObject->RemoveComponent<Band>();
        (void)band;
        const auto [top, bottom] = HalfDifferences(empty, banded);
        // The fixed minimum rejects a band that hardly shows, which the ratio below would accept:
        // a top of 5 with a bottom of 0 passes there.
        EXPECT_GT(top, 1000);
        // With a top of 10000, a bottom of 499 passes and 500 fails.
        EXPECT_GT(top, 20 * bottom);
    }
}

TEST_F(RenderFrameTest, LevelEffectFiveKeepsThePreviousEffect) {
    AddBand();
    PostProcessing* post = PostProcessing::Instance();
    post->SetEffect(NoEffect);
    const Image plain = Frame();
    post->SetEffect(TubeTVEffect);
    const Image tube = Frame();
    // The two effects must look different, or the comparison at the end could not tell which one
    // was kept.
    ASSERT_NE(plain, tube);

    Json::Value level;
    level["mActualEffect"] = Json::UInt(5);
    post->FromJson(level);
    EXPECT_EQ(post->mActualEffect, TubeTVEffect);
    // The match is byte for byte, so it also needs the effect to draw the same scene identically
    // twice.
    EXPECT_EQ(Frame(), tube);
}

// Game code writes mActualEffect directly; a value past the table must not
// index past it.
TEST_F(RenderFrameTest, AnEffectIndexOutsideTheTableKeepsTheLastGoodEffect) {
    AddBand();
    PostProcessing* post = PostProcessing::Instance();
    post->SetEffect(DeathScreen);
    const Image death = Frame();
    for (int bad : {-1, 6, 1000}) {
        SCOPED_TRACE(bad);
        // This write bypasses SetEffect, so the index can only be caught while the frame is drawn.
        post->mActualEffect = bad;
        // The capture spans one frame and is compared whole: one warning, and no other output.
        testing::internal::CaptureStdout();
        const Image frame = Frame();
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Warning: There is no post-processing effect " + std::to_string(bad) + "; keeping Death Screen\n");
        EXPECT_EQ(post->mActualEffect, DeathScreen);
        EXPECT_EQ(frame, death);
    }
    testing::internal::CaptureStdout();
    // SetEffect has to refuse a bad index at once, as no frame is drawn before the output is
    // checked.
    post->SetEffect(-4);
    post->SetEffect(7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Warning: There is no post-processing effect -4; keeping Death Screen\n"
              "Warning: There is no post-processing effect 7; keeping Death Screen\n");
    EXPECT_EQ(post->mActualEffect, DeathScreen);
}

TEST_F(RenderFrameTest, DebugLinesShowForOneFrameOnly) {
    PostProcessing::Instance()->SetEffect(NoEffect);
    LineRenderer::Instance()->AddLine(glm::vec3(-1.0f, -0.5f, 0.0f), glm::vec3(1.0f, -0.5f, 0.0f),
                                      glm::vec4(0.0f, 1.0f, 0.0f, 0.3f));
    auto greenInRow = [](const Image& image, int y) {
        int count = 0;
        for (int x = 0; x < GlTestContext::kWidth; ++x)
            count += Pixel(image, x, y, 1) > 200 && Pixel(image, x, y, 0) < 50 ? 1 : 0;
        return count;
    };
    // y = -0.5 is three quarters down the window.
    const int row = GlTestContext::kHeight * 3 / 4;
    const Image first = Frame();
    // The line lies on the border between two pixel rows and may land on either side, so the
    // neighbouring rows count too.
    const int lit = greenInRow(first, row) + greenInRow(first, row - 1) + greenInRow(first, row + 1);
    EXPECT_GT(lit, GlTestContext::kWidth * 9 / 10);
    // Drawing a frame uses up the queued lines, so a line that should stay must be added again for
    // each frame.
    EXPECT_TRUE(LineRenderer::Instance()->mVertices.empty());
    const Image second = Frame();
    EXPECT_EQ(greenInRow(second, row) + greenInRow(second, row - 1) + greenInRow(second, row + 1), 0);
}

TEST_F(RenderFrameTest, OutlinedRenderableGetsARimOnTheFirstCameraOnly) {
    PostProcessing::Instance()->SetEffect(NoEffect);
    Band* band = AddBand();
    band->mOutline = glm::vec3(1.0f, 0.0f, 1.0f);
    // Returns the number of magenta pixels and the largest y among them; rows run from the top
    // down, so the last hit is the lowest.
    auto magenta = [](const Image& image) {
        int count = 0;
        int lowest = 0;
        for (int y = 0; y < GlTestContext::kHeight; ++y) {
            for (int x = 0; x < GlTestContext::kWidth; ++x) {
                if (Pixel(image, x, y, 0) > 200 && Pixel(image, x, y, 1) < 50 && Pixel(image, x, y, 2) > 200) {
                    ++count;
                    lowest = y;
                }
            }
        }
        return std::make_pair(count, lowest);
    };
    const Image outlined = Frame();
    const auto [count, lowest] = magenta(outlined);
    EXPECT_GT(count, 100);
    EXPECT_LT(lowest, GlTestContext::kHeight / 2);
    // The rim is every pixel off the (white) band within two pixels of it
    // across or diagonally, and nothing else.
    const auto white = [&](int x, int y) {
        // Places outside the window count as not white, so the search below may reach over the
        // edge.
        return x >= 0 && y >= 0 && x < GlTestContext::kWidth && y < GlTestContext::kHeight &&
               Pixel(outlined, x, y, 0) > 200 && Pixel(outlined, x, y, 1) > 200 && Pixel(outlined, x, y, 2) > 200;
    };
    int wrong = 0;
    for (int y = 0; y < GlTestContext::kHeight; ++y) {
        for (int x = 0; x < GlTestContext::kWidth; ++x) {
            if (white(x, y)) continue;
            bool near = false;
            // Searches a 5 by 5 square: with a single white pixel at (10, 20), (12, 22) is near it
            // and (13, 20) is not.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) near = near || white(x + dx, y + dy);
            const bool rim = Pixel(outlined, x, y, 0) > 200 && Pixel(outlined, x, y, 1) < 50 &&
                             Pixel(outlined, x, y, 2) > 200;
            // Counts errors both ways: a rim pixel that is missing and a magenta one that should
            // not be there.
            wrong += near != rim ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels where the rim is missing or too far out";

    // A disabled first camera: the second draws without outlines.
    auto secondObject = std::make_unique<GameObject>("Second");
    secondObject->mId = 3;
    Camera* second = new Camera();
    second->mPreference = 5;
    // The object takes ownership here; second remains a borrowed pointer, valid while secondObject
    // lives.
    secondObject->InsertComponent(std::unique_ptr<Component>(second));
    second->Initialize();
    second->mWorldToCamera = glm::mat4(1.0f);
    second->mCameraToWindow = glm::mat4(1.0f);
    // Adds the band again now that the second camera exists.
    band->AddToCameras();
    mCamera->mEnabled = false;
    const auto [without, unused] = magenta(Frame());
    (void)unused;
    EXPECT_EQ(without, 0);
    mCamera->mEnabled = true;
}

TEST_F(RenderFrameTest, SplashShowsTheLogoUpright) {
    g->DrawSplash();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const Image image = GlTestContext::ReadPixels();
    int top = -1;
    int bottom = -1;
    int widestRow = -1;
    int widest = 0;
    for (int y = 0; y < GlTestContext::kHeight; ++y) {
        // The run starts afresh on each row, so red at the end of one row does not join red at the
        // start of the next.
        int run = 0;
        for (int x = 0; x < GlTestContext::kWidth; ++x) {
            const bool red = Pixel(image, x, y, 0) > 150 && Pixel(image, x, y, 1) < 80;
            run = red ? run + 1 : 0;
            if (red && top < 0) top = y;
            if (red) bottom = y;
            // On a tie the upper row is kept, since a later run must be strictly longer.
            if (run > widest) {
                widest = run;
                widestRow = y;
            }
        }
    }
    ASSERT_GE(top, 0) << "no logo drawn";
    // The logo's underline bar is its widest red run and lies under the name.
    EXPECT_GT(widestRow, (top + bottom) / 2);
    // Dividing by 2.0 keeps the half row: 40 and 81 give 60.5.
    EXPECT_NEAR((top + bottom) / 2.0, GlTestContext::kHeight / 2.0, 6.0);
}
