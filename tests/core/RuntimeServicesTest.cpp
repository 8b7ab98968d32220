#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/core/MathUtils.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/core/Timer.h"
#include "vexlorengine/core/WindowSettings.h"

#include <gtest/gtest.h>

// The limiter waits for the rest of the frame; the next frame steps by the
// frame's whole length, the swap that shows the picture included (a software
// renderer draws the whole picture there: left out, game time would fall
// behind the clock). A long frame steps the game by a tenth of a second at
// most, so that a hitch does not carry a body through a wall or past a
// pick-up; the frame's length itself is still the measured one.
TEST(FrameRateControllerTest, LimiterWaitsForTheRestOfTheFrameAndTheStepCountsTheSwap) {
    struct Case {
        bool limited;
        uint32_t workMs;
        uint32_t swapMs;
        uint32_t expectedDelay;
        float expectedDt;
    } cases[] = {
        {true, 5, 0, 11, 0.016f},    // 16.67 - 5 truncated to 11
        {true, 16, 0, 0, 0.016f},    // 0.67 ms left truncates to no wait
        {true, 30, 0, 0, 0.030f},    // a long frame is not delayed
        {false, 5, 0, 0, 0.005f},    // without the limiter the raw time is the step
        {true, 5, 7, 11, 0.023f},    // 5 ms of work, 11 ms waited, 7 ms in the swap
        {true, 30, 12, 0, 0.042f},   // a long frame waits for nothing but its swap
        {false, 5, 20, 0, 0.025f},   // the swap alone makes most of the frame
        {false, 100, 0, 0, 0.1f},    // the longest step there is
        {false, 101, 0, 0, 0.1f},    // just over it
        {true, 400, 0, 0, 0.1f},     // a save's flush stalls the frame
        {true, 80, 60, 0, 0.1f},     // work and swap, each short, together long
    };
    for (const Case& c : cases) {
        FrameRateController frc;
        frc.mFrameTime = FrameRateController::kTargetFrameMs;
        frc.mFrameRateLimited = c.limited;
        frc.mFrameStart = 1000;
        const uint32_t delay = frc.MeasureFrame(1000 + c.workMs);
        EXPECT_EQ(delay, c.expectedDelay) << c.workMs;
        frc.AddDelay(delay);
        frc.EndFrame(1000 + c.workMs + delay + c.swapMs);
        EXPECT_NEAR(frc.mDt, c.expectedDt, 1e-6f) << c.workMs << " + " << c.swapMs;
        EXPECT_EQ(frc.mLastFrameTime, static_cast<float>(c.workMs + delay + c.swapMs));
    }
}

TEST(FrameRateControllerTest, ToJsonWritesTheLimiterFlag) {
    FrameRateController frc;
    frc.mFrameRateLimited = true;
    Json::Value block;
    frc.ToJson(block);
    EXPECT_TRUE(block["mFrameRateLimited"].isBool());
    EXPECT_TRUE(block["mFrameRateLimited"].asBool());
}

TEST(MathUtilsTest, LerpEaseInOutFollowsBothParabolas) {
    struct Case {
        float t;
        float expected;
    } cases[] = {{0.0f, 0.0f}, {0.25f, 1.25f}, {0.5f, 5.0f}, {0.75f, 8.75f}, {1.0f, 10.0f}, {1.5f, 5.0f}, {-0.5f, 5.0f}};
    for (const Case& c : cases) EXPECT_NEAR(LerpEaseInOut(0.0f, 10.0f, c.t), c.expected, 1e-5f) << c.t;
}

TEST(RandomTest, FifteenBitRangeAndFloatBounds) {
    Random::Seed(1234);
    int low = Random::kMax;
    int high = 0;
    for (int i = 0; i < 200000; ++i) {
        const int n = Random::Next15();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, Random::kMax);
        low = std::min(low, n);
        high = std::max(high, n);
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, Random::kMax);
    for (int i = 0; i < 1000; ++i) {
        const float f = RandomFloat(3.0f, -1.0f);  // a reversed range is walked backwards
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_EQ(RandomFloat(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random::Seed(42);
    const int a = Random::Next15();
    const int b = Random::Next15();
    Random::Seed(42);
    EXPECT_EQ(Random::Next15(), a);
    EXPECT_EQ(Random::Next15(), b);
}

TEST(TimerTest, FreshTimerReadsZero) {
    Timer timer;
    EXPECT_EQ(timer.ElapsedMs(), 0.0f);
    timer.Start();
    EXPECT_GE(timer.ElapsedMs(), 0.0f);
}

TEST(WindowSettingsTest, WindowedHasNoOffsetAndLeaveFullscreenDoesNothing) {
    WindowSettings window;
    window.mWidth = 640;
    window.mHeight = 480;
    testing::internal::CaptureStdout();
    const ViewportOffset offset = window.GetViewportOffset();
    window.LeaveFullscreen();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(offset.x, 0);
    EXPECT_EQ(offset.y, 0);
    EXPECT_EQ(window.mWidth, 640);
}

TEST(WindowSettingsTest, ToJsonWritesTheCurrentSize) {
    WindowSettings window;
    window.mWidth = 1280;
    window.mHeight = 720;
    Json::Value block;
    window.ToJson(block);
    EXPECT_TRUE(block["mResolutionX"].isDouble());
    EXPECT_EQ(block["mResolutionX"].asFloat(), 1280.0f);
    EXPECT_EQ(block["mResolutionY"].asFloat(), 720.0f);
    EXPECT_FALSE(block["mFullScreen"].asBool());
}
