#include "vexlorengine/graphics/ShadowFit.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
const int kMapSize = 3000;
// The game camera: 45 degrees, 16:9, near 0.1, far 1000.
const glm::mat4 kProjection = glm::perspective(0.7853982f, 16.0f / 9.0f, 0.1f, 1000.0f);
// A sun from high up and to one side, like the levels' following light.
const glm::vec3 kSun = glm::normalize(glm::vec3(50.0f, -100.0f, 40.0f));

glm::mat4 CameraAt(const glm::vec3& eye, const glm::vec3& target) {
    return glm::lookAt(eye, target, glm::vec3(0.0f, 1.0f, 0.0f));
}

// The point's place on the map, in texels.
glm::vec2 OnMap(const ShadowFit& fit, const glm::vec3& point) {
    const glm::vec4 clip = fit.mProjection * fit.mView * glm::vec4(point, 1.0f);
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * static_cast<float>(kMapSize);
}

// Points the camera sees, near it and out at the shadow distance.
std::vector<glm::vec3> SeenPoints(const glm::mat4& view) {
    const glm::mat4 toWorld = glm::inverse(kProjection * view);
    std::vector<glm::vec3> points;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) {
            const glm::vec4 n = toWorld * glm::vec4(x, y, -1.0f, 1.0f);
            const glm::vec4 f = toWorld * glm::vec4(x, y, 1.0f, 1.0f);
            const glm::vec3 a = glm::vec3(n) / n.w;
            const glm::vec3 b = glm::vec3(f) / f.w;
            points.push_back(a);
            points.push_back(a + glm::normalize(b - a) * glm::length(b - a) * (ShadowFit::kDistance - 0.1f) / 999.9f);
        }
    return points;
}
}  // namespace

TEST(ShadowFitTest, TheMapCoversWhatTheCameraSeesWithFineTexels) {
    const glm::mat4 view = CameraAt(glm::vec3(10.0f, 5.0f, 12.0f), glm::vec3(10.0f, 1.0f, 0.0f));
    ShadowFit fit;
    ASSERT_TRUE(fit.Fit(view, kProjection, 0.1f, 1000.0f, kSun, kMapSize));
    for (const glm::vec3& point : SeenPoints(view)) {
        const glm::vec2 texel = OnMap(fit, point);
        EXPECT_GE(texel.x, 0.0f);
        EXPECT_LE(texel.x, kMapSize);
        EXPECT_GE(texel.y, 0.0f);
        EXPECT_LE(texel.y, kMapSize);
        const glm::vec4 depth = fit.mProjection * fit.mView * glm::vec4(point, 1.0f);
        EXPECT_GT(depth.z, -1.0f);
        EXPECT_LT(depth.z, 1.0f);
    }
    // A tenth of a unit or finer; a square over the whole level gave 0.2.
    EXPECT_LT(fit.mTexelSize, 0.1f);
}

// Moving the camera moves the map by whole texels only, and turning it
// keeps the map's size: shadow edges stand still instead of crawling.
TEST(ShadowFitTest, TheMapMovesByWholeTexelsAndKeepsItsSizeAsTheCameraTurns) {
    const glm::vec3 ground(3.3f, 0.0f, -7.7f);
    ShadowFit first;
    ASSERT_TRUE(first.Fit(CameraAt(glm::vec3(0.0f, 5.0f, 10.0f), glm::vec3(0.0f, 0.0f, 0.0f)), kProjection, 0.1f,
                          1000.0f, kSun, kMapSize));
    const struct {
        glm::vec3 eye;
        glm::vec3 target;
    } moves[] = {{{0.013f, 5.0f, 10.0f}, {0.013f, 0.0f, 0.0f}},
                 {{2.71f, 5.2f, 9.1f}, {2.71f, 0.2f, -0.9f}},
                 {{0.0f, 5.0f, 10.0f}, {6.0f, 0.0f, 2.0f}}};
    for (const auto& move : moves) {
        ShadowFit moved;
        ASSERT_TRUE(moved.Fit(CameraAt(move.eye, move.target), kProjection, 0.1f, 1000.0f, kSun, kMapSize));
        EXPECT_FLOAT_EQ(moved.mTexelSize, first.mTexelSize);
        const glm::vec2 shift = OnMap(moved, ground) - OnMap(first, ground);
        EXPECT_NEAR(shift.x, std::round(shift.x), 0.02f);
        EXPECT_NEAR(shift.y, std::round(shift.y), 0.02f);
    }
}

TEST(ShadowFitTest, ACameraThatWasNeverUpdatedLeavesTheFitAsItWas) {
    ShadowFit fit;
    const glm::mat4 before = fit.mProjection;
    EXPECT_FALSE(fit.Fit(glm::mat4(0.0f), glm::mat4(0.0f), 0.1f, 1000.0f, kSun, kMapSize));
    EXPECT_FALSE(fit.Fit(glm::mat4(1.0f), kProjection, 0.1f, 1000.0f, glm::vec3(0.0f), kMapSize));
    EXPECT_EQ(fit.mProjection, before);
    // A sun straight down still has an up axis.
    EXPECT_TRUE(fit.Fit(CameraAt(glm::vec3(0.0f, 5.0f, 10.0f), glm::vec3(0.0f)), kProjection, 0.1f, 1000.0f,
                        glm::vec3(0.0f, -1.0f, 0.0f), kMapSize));
    EXPECT_TRUE(std::isfinite(fit.mView[0][0]));
}
