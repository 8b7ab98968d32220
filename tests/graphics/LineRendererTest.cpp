/*
 * Checks the vertices that LineRenderer queues on the CPU for single lines and wire spheres, two
 * per segment, without drawing anything.
 */
#include "vexlorengine/graphics/LineRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(LineRendererTest, AddLinePushesOnePairInTheGivenColour) {
    LineRenderer lines;
    lines.AddLine(glm::vec3(1, 2, 3), glm::vec3(4, 5, 6), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    ASSERT_EQ(lines.mVertices.size(), 2u);
    EXPECT_EQ(lines.mVertices[0].mPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(lines.mVertices[1].mPosition, glm::vec3(4, 5, 6));
    EXPECT_EQ(lines.mVertices[1].mColor, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST(LineRendererTest, WireSphereIs1200SegmentsOnTheSphereFromPoleToPole) {
    LineRenderer lines;
    const glm::vec3 centre(1.0f, -2.0f, 3.0f);
    lines.DrawWireSphere(centre, 2.5f, glm::vec4(1, 0, 0, 1));
    ASSERT_EQ(lines.mVertices.size(), 2400u);
    // Starting beyond any real height lets the first vertex replace both values; the expected
    // extremes are 0.5 and -4.5.
    float highest = -1e9f;
    float lowest = 1e9f;
    for (const LineVertex& v : lines.mVertices) {
        EXPECT_NEAR(glm::length(v.mPosition - centre), 2.5f, 1e-4f);
        highest = std::max(highest, v.mPosition.y);
        lowest = std::min(lowest, v.mPosition.y);
    }
    EXPECT_NEAR(highest, centre.y + 2.5f, 1e-4f);
    EXPECT_NEAR(lowest, centre.y - 2.5f, 1e-4f);

    // A zero radius must still queue all 1200 segments, collapsed onto the centre, so the vertex
    // count doesn't depend on the size.
    LineRenderer point;
    point.DrawWireSphere(centre, 0.0f, glm::vec4(1.0f));
    EXPECT_EQ(point.mVertices.size(), 2400u);
}
