/*
 * Checks a Light's place in GraphicsManager's light list, the matrices it gives the shadow pass
 * and its reading from JSON, all without drawing a frame. Lights are attached to objects from the
 * shared fixture, with a callback that fills in their fields. Expected matrices are built with glm
 * or ShadowFit from the same inputs and compared directly.
 */
#include "RenderComponentFixture.h"

#include "vexlorengine/graphics/Light.h"

#include <glm/gtc/matrix_transform.hpp>

class LightTest : public RenderComponentTest {
protected:
    Light* AddLight(const std::string& name, bool first, int type = Light::Directional) {
        return Attach<Light>(Make(name), [&](Light& light) {
            light.mFirstLight = first;
            light.mLighType = type;
        });
    }
};

TEST_F(LightTest, FirstLightsTakeTheFrontAndOnlyTheLastKeepsItsFlag) {
    Light* a = AddLight("A", false);
    Light* first = AddLight("First", true);
    Light* b = AddLight("B", false);
    Light* second = AddLight("Second", true);
    // Plain lights append and first lights prepend: {A}, {First, A}, {First, A, B}, {Second,
    // First, A, B}.
    EXPECT_EQ(mGraphics->mLights, (std::vector<Light*>{second, first, a, b}));
    EXPECT_TRUE(second->mFirstLight);
    EXPECT_FALSE(first->mFirstLight);

    second->mOwner->RemoveComponent<Light>();
    EXPECT_EQ(mGraphics->mLights, (std::vector<Light*>{first, a, b}));
}

TEST_F(LightTest, ShadowProjectionFollowsTheType) {
    Light* directional = AddLight("Sun", false, Light::Directional);
    Light* spot = AddLight("Spot", false, Light::Spot);
    Light* point = AddLight("Bulb", false, Light::Point);
    EXPECT_EQ(directional->GetLightProjection(), glm::ortho(-300.0f, 300.0f, -300.0f, 300.0f, 0.1f, 1000.0f));
    // 1.5707964 is half a turn of pi, a 90 degree field of view, with a square aspect.
    EXPECT_EQ(spot->GetLightProjection(), glm::perspective(1.5707964f, 1.0f, 0.1f, 1000.0f));

    testing::internal::CaptureStdout();
    // Called twice to pin down that the warning is printed at each call, with a zero matrix as the
    // result.
    EXPECT_EQ(point->GetLightProjection(), glm::mat4(0.0f));
    EXPECT_EQ(point->GetLightProjection(), glm::mat4(0.0f));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "WARNING: Shadows with point not available\nWARNING: Shadows with point not available\n");
}

TEST_F(LightTest, ShadowViewLooksDownTheNegativeForwardAxis) {
    Light* light = AddLight("Sun", true);
    Transform& transform = light->mOwner->mTransform;
    transform.mPosition = glm::vec3(0.0f, 50.0f, 0.0f);
    // Forward (+Z) turned to +Y, so the light looks straight down.
    transform.SetRotationEuler(glm::vec3(glm::radians(-90.0f), 0.0f, 0.0f));
    // A view matrix looks along its own -Z, so the world origin, 50 units below the light, lands
    // at z = -50.
    const glm::vec4 below = light->GetLightView() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(below.x, 0.0f, 1e-4f);
    EXPECT_NEAR(below.y, 0.0f, 1e-4f);
    EXPECT_NEAR(below.z, -50.0f, 1e-3f);
}

// A sun fitted to the camera uses the fit for its shadow pass and tells the
// lighting its texel size; a spot light keeps its own projection.
TEST_F(LightTest, OnlyASunTakesTheCamerasShadowFit) {
    Light* sun = AddLight("Sun", true, Light::Directional);
    Light* spot = AddLight("Spot", false, Light::Spot);
    const glm::mat4 view = glm::lookAt(glm::vec3(0.0f, 5.0f, 10.0f), glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::mat4 projection = glm::perspective(0.785f, 16.0f / 9.0f, 0.1f, 1000.0f);
    // Before a fit the sun covers 600 units, from -300 to 300, and 600 / 3000 texels is 0.2.
    EXPECT_FLOAT_EQ(sun->GetShadowTexelSize(3000), 0.2f);
    sun->FitShadow(view, projection, 0.1f, 1000.0f, 3000);
    spot->FitShadow(view, projection, 0.1f, 1000.0f, 3000);
    ShadowFit expected;
    // The direction is negated because a light shines against its forward axis.
    ASSERT_TRUE(expected.Fit(view, projection, 0.1f, 1000.0f, -sun->mOwner->mTransform.mForward, 3000));
    EXPECT_EQ(sun->GetLightProjection(), expected.mProjection);
    EXPECT_EQ(sun->GetLightView(), expected.mView);
    EXPECT_FLOAT_EQ(sun->GetShadowTexelSize(3000), expected.mTexelSize);
    EXPECT_EQ(spot->GetLightProjection(), glm::perspective(1.5707964f, 1.0f, 0.1f, 1000.0f));
    // A spot light reports 0 rather than a size in world units, and the FitShadow call above
    // changed nothing for it.
    EXPECT_EQ(spot->GetShadowTexelSize(3000), 0.0f);
}

TEST_F(LightTest, MissingKeysReadAsADisabledPointLight) {
    Json::Value empty(Json::objectValue);
    Light* light = Attach<Light>(Make("L"), [&](Light& l) { l.FromJson(empty); });
    EXPECT_EQ(light->mLighType, Light::Point);
    EXPECT_FALSE(light->mEnabled);
    EXPECT_FALSE(light->mFirstLight);
}
