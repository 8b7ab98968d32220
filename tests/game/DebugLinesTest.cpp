/*
 * Captures what one trace line prints with the switch off, then on.
 */
#include "game/DebugLines.h"

#include <gtest/gtest.h>

#include <ostream>

TEST(DebugLinesTest, TraceLinesReachStandardOutputOnlyWhenOn) {
    const bool before = DebugLines::On();
    for (bool on : {false, true}) {
        DebugLines::SetOn(on);
        testing::internal::CaptureStdout();
        DebugLines::Out() << "dieeeeeee" << std::endl;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), on ? "dieeeeeee\n" : "") << "on: " << on;
    }
    // The loop ends with tracing on, which later tests would otherwise inherit.
    DebugLines::SetOn(before);
}
