/*
 * Checks the two calculations behind the frame rate graph: the colour chosen for an average rate,
 * and the bounded history built from frame times.
 */
#include "vexlorengine/editor/FpsGraph.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(FpsGraphTest, PlotColourGoesFromRedAtTwentyFiveToGreenAtSixty) {
    struct Case {
        float average;
        // The colour is blended between 25 and 60. For 42.5 the share is (42.5 - 25) / 35 = 0.5,
        // and half of 255 is cut to 127 for both channels. Rates outside the range take the colour
        // of the nearer end.
        int red, green;
    } cases[] = {{10, 255, 0}, {25, 255, 0}, {42.5f, 127, 127}, {60, 0, 255}, {500, 0, 255}};
    for (const Case& c : cases) {
        const ImVec4 colour = FpsGraph::PlotColour(c.average);
        EXPECT_FLOAT_EQ(c.red / 255.0f, colour.x) << c.average;
        EXPECT_FLOAT_EQ(c.green / 255.0f, colour.y) << c.average;
        EXPECT_FLOAT_EQ(0.0f, colour.z);
    }
}

TEST(FpsGraphTest, HistoryKeepsTheLastTwoHundredAndSkipsUnusableTimes) {
    std::deque<float> history;
    float rate = 0;
    // A time of 1 / (i + 1) gives the rates 1 to 250 in order. Keeping the last 200 drops 1 to 50,
    // so the oldest left is 51.
    for (int i = 0; i < 250; ++i) ASSERT_TRUE(FpsGraph::Record(history, 1.0f / static_cast<float>(i + 1), rate));
    ASSERT_EQ(200u, history.size());
    EXPECT_FLOAT_EQ(51.0f, history.front());
    // A negative or zero time gives no usable rate. It is refused and the history stays as it was,
    // which keeps the average finite.
    EXPECT_FALSE(FpsGraph::Record(history, -0.01f, rate));
    EXPECT_EQ(200u, history.size());
    EXPECT_FALSE(FpsGraph::Record(history, 0.0f, rate));
    EXPECT_EQ(200u, history.size());
    EXPECT_TRUE(std::isfinite(FpsGraph::Average(history)));
}
