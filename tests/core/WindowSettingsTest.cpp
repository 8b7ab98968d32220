/*
 * Feeds sizes from JSON to the shared WindowSettings and checks the size taken, whether a line was
 * printed, and what is saved afterwards. The fixture resets the singleton's contents around each
 * SizeCase, so one case never sees the size of another.
 */
#include "vexlorengine/core/WindowSettings.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    // Doubles, because JSON can hold sizes such as 1e10 or 800.5 that an int cannot.
    double mX;
    double mY;
    int mWidth;   // what the window gets
    int mHeight;
    bool mReported;
};

class WindowSettingsTest : public ::testing::TestWithParam<SizeCase> {
protected:
    void SetUp() override { *WindowSettings::Instance() = WindowSettings(); }
    void TearDown() override { *WindowSettings::Instance() = WindowSettings(); }
};

}  // namespace

TEST_P(WindowSettingsTest, SizesARenderTargetCannotHoldAreRefusedWithALine) {
    const SizeCase& c = GetParam();
    Json::Value block;
    block["mResolutionX"] = c.mX;
    block["mResolutionY"] = c.mY;
    WindowSettings* window = WindowSettings::Instance();
    testing::internal::CaptureStdout();
    window->FromJson(block);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(window->mWidth, c.mWidth);
    EXPECT_EQ(window->mHeight, c.mHeight);
    EXPECT_EQ(!out.empty(), c.mReported) << out;

    // What is saved is the size in use, never the refused one.
    Json::Value saved;
    window->ToJson(saved);
    EXPECT_EQ(saved["mResolutionX"].asInt(), c.mWidth);
}

// Width and height are judged separately: 1e10 x 720 gets 1920 for the width but keeps 720. A
// fraction is cut without a message, so 800.5 becomes 800, while 0 is refused.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowSettingsTest,
    ::testing::Values(SizeCase{1280, 720, 1280, 720, false},
                      SizeCase{WindowSettings::kLargestSize, 1, WindowSettings::kLargestSize, 1, false},
                      SizeCase{1e10, 720, 1920, 720, true},
                      SizeCase{20000, 20000, 1920, 1080, true},
                      SizeCase{-1e300, 1e300, 1920, 1080, true},
                      SizeCase{0, 600, 1920, 600, true},
                      SizeCase{800.5, 600, 800, 600, false}));
