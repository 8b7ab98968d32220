#include "CinematicFixture.h"

#include "game/levels/cinematics/LevelPassAnimation.h"
#include "vexlorengine/audioengine/BaseAudioEngine.h"
#include "vexlorengine/ecs/EventDispatcher.h"

class LevelPassAnimationTest : public CinematicTest {
protected:
    void SetUp() override {
        CinematicTest::SetUp();
        BuildDurvo(glm::vec3(2.0f, 0.08f, 3.0f));
        mPass = Attach<LevelPassAnimation>(mDurvo);
    }

    LevelPassAnimation* mPass = nullptr;
};

// The exit's timeline: a 1 s glide to the point above the door, a 4 s rise
// of four units while spinning, a 2 s fall, and then the request of the
// next level, repeated every frame until the change happens.
TEST_F(LevelPassAnimationTest, GlideRiseAndFallThenTheLevelChange) {
    EXPECT_FALSE(mPass->mEnabled);
    BaseAudioEngine::Instance()->mLevelMusic.FadeInOut[1] = 0.5f;
    const glm::vec3 point(10.0f, 4.0f, 0.0f);
    EventDispatcher::Instance()->Trigger(StartEndingAnimation("Overworld", point));
    EXPECT_TRUE(mPass->mEnabled);
    EXPECT_FLOAT_EQ(BaseAudioEngine::Instance()->mLevelMusic.FadeInOut[1], 0.5f);
    EXPECT_EQ(mBody->mState, Solid);

    GlobalSettings* settings = GlobalSettings::Instance();
    struct Step {
        const char* state;
        float seconds;
    };
    const Step steps[] = {{"GoToRotationPoint", 1.0f}, {"RotationOnPlace", 4.0f}, {"FallInside", 2.0f}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        Frame();
        ASSERT_EQ(mPass->mMachine.mCurrentState->mName, step.state);
        const int frames = FramesUntil([&] { return mPass->mMachine.mCurrentState->mName != step.state ||
                                                    settings->mChangeLevel; },
                                       2000);
        EXPECT_NEAR((frames + 1) * kDt, step.seconds, 2.5f * kDt);
        if (std::string(step.state) == "GoToRotationPoint") {
            EXPECT_LT(glm::distance(mDurvo->mTransform.mWorldPosition, point), 0.01f);
        }
        if (std::string(step.state) == "RotationOnPlace") {
            // The first frame of the fall has already run.
            EXPECT_NEAR(mDurvo->mTransform.mWorldPosition.y, point.y + 4.0f, 0.05f);
            EXPECT_GT(mPass->mFallInside.mSpinSpeed, 7.5f);
        }
    }
    ASSERT_TRUE(settings->mChangeLevel);
    EXPECT_EQ(settings->mNextLevel.mName, "Overworld");
    EXPECT_LT(mDurvo->mTransform.mWorldPosition.y, point.y + 4.0f - 100.0f);
    // A request dropped before it was carried out is made again.
    settings->mChangeLevel = false;
    Frame();
    EXPECT_TRUE(settings->mChangeLevel);
    EXPECT_EQ(settings->mNextLevel.mName, "Overworld");
}

TEST_F(LevelPassAnimationTest, AnUnknownLevelIsReportedOnceAndNothingChanges) {
    EventDispatcher::Instance()->Trigger(StartEndingAnimation("Nowhere", glm::vec3(0.0f, 4.0f, 0.0f)));
    ::testing::internal::CaptureStdout();
    Frames(static_cast<int>(8.0f / kDt));
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(GlobalSettings::Instance()->mChangeLevel);
    std::size_t lines = 0;
    for (std::size_t at = output.find("Nowhere"); at != std::string::npos; at = output.find("Nowhere", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << output;
}
