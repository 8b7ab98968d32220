/*
 * Asks the GL driver whether the engine's programs link, which uniforms are active in them and
 * what values UploadLights stores. One part walks a table that pairs the programs with the names
 * set on them. The other builds lights on game objects, uploads the GraphicsManager's shared light
 * list to the Phong program and reads the uniforms back. The programs come from the engine's
 * singletons, so the renderer must be running before the table is built or the light fixture is
 * set up.
 */
#include "graphics/GlTestContext.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Effect.h"
#include "vexlorengine/graphics/Light.h"
#include "vexlorengine/graphics/LineRenderer.h"
#include "vexlorengine/graphics/PostProcessing.h"
#include "vexlorengine/graphics/ShaderProgram.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

bool Linked(GLuint program) {
    // Starts as a failure because GL writes nothing for an invalid program id such as 0.
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    return status == GL_TRUE;
}

// For programs that place no single object, such as the sky box and the lines; kModel adds the
// object's own matrix.
const std::vector<std::string> kCamera = {"WorldToCamera", "CameraToWindow"};
const std::vector<std::string> kModel = {"WorldToCamera", "CameraToWindow", "LocalToWorld"};

// The first list is taken by value, so the shared constants stay as they are. Duplicates are kept.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the table: a label for failure messages, the GL id, and the names that must be active
// in that program.
struct ProgramCase {
    std::string label;
    GLuint program;
    std::vector<std::string> uniforms;   // every name the engine sets on it
};

// Each lookup in mShaders uses at(), so a shader that was never registered throws here instead of
// giving program 0.
std::vector<ProgramCase> AllPrograms() {
    GraphicsManager* g = GraphicsManager::Instance();
    PostProcessing* post = PostProcessing::Instance();
    std::vector<std::string> phong = Join(kModel, {"ShadowMap", "LightsNum", "WorldToLightSpace", "material.ambient",
                                                   "material.diffuse", "material.specular", "material.shininess",
                                                   "material.typeOfMaterial", "material.diffuseTex0"});
    // The names must match the shader letter for letter, "outterCone" included.
    for (const char* field : {"type", "ambient", "diffuse", "specular", "pos", "dir", "innerCone", "outterCone",
                              "falloff", "constAtt", "linearAtt", "quadAtt"}) {
        // GL lists each field of each array element as its own uniform. Checking the first and the
        // last index shows that the shader's array is at least as long as kMaxShaderLights.
        phong.push_back(std::string("Lights[0].") + field);
        phong.push_back(std::string("Lights[") + std::to_string(kMaxShaderLights - 1) + "]." + field);
    }
    // Rows with an empty list are only checked for linking.
    return {
        {"Simple", g->mShaders.at("Simple"), Join(kModel, {"material.diffuse"})},
        {"ParticleBasic", g->mShaders.at("ParticleBasic"), Join(kModel, {"color"})},
        {"Texture", g->mShaders.at("Texture"), Join(kModel, {"Tex"})},
        {"Text", g->mShaders.at("Text"), Join(kModel, {"ch", "color"})},
        {"DiffuseRendering", g->mShaders.at("DiffuseRendering"), Join(kModel, {"material.ambient", "material.diffuse"})},
        {"Tapes", g->mShaders.at("Tapes"), Join(kModel, {"timer", "xSubdivisions"})},
        {"PlaneColor", g->mShaders.at("PlaneColor"), Join(kModel, {"color"})},
        {"Water", g->mShaders.at("Water"), Join(kModel, {"Noise", "Water", "Time", "TimeNoise", "Repeat"})},
        {"Phong", g->mShaders.at("Phong"), phong},
        {"shadow", g->mShadowProgram, kModel},
        {"skybox", g->mCubeMapProgram, Join(kCamera, {"CubeMap"})},
        {"outline mask", g->mOutlineProgram, Join(kModel, {"OutlineColor"})},
        {"outline composite", g->mApplyOutlineProgram, {"OutlineMap", "MaskOrigin"}},
        {"lines", LineRenderer::Instance()->mProgram, kCamera},
        {"No Effect", post->GetEffect(NoEffect)->mProgram, {}},
        {"Night Vision", post->GetEffect(NightVisionEffect)->mProgram, {"Noise"}},
        {"Outline", post->GetEffect(OutlineEffect)->mProgram, {}},
        {"Death Screen", post->GetEffect(DeathScreen)->mProgram, {"ScreenTexture", "Timer"}},
        {"TubeTV", post->GetEffect(TubeTVEffect)->mProgram, {"TimerShiftLine", "ScreenType"}},
    };
}

}  // namespace

// A misspelt uniform is silently ignored by GL, so every name the engine
// sets must be active in the program that receives it.
TEST(ShaderProgramTest, EveryProgramLinksAndUsesEveryUniformTheEngineSets) {
    REQUIRE_RENDERER();
    for (const ProgramCase& c : AllPrograms()) {
        SCOPED_TRACE(c.label);
        // A zero id ends the test here, as the queries below need a real program; the other checks
        // let the loop go on.
        ASSERT_NE(c.program, 0u);
        EXPECT_TRUE(Linked(c.program));
        for (const std::string& name : c.uniforms)
            EXPECT_NE(glGetUniformLocation(c.program, name.c_str()), -1) << name;
    }
    // UploadLightsTest works on mPhongProgram, so it must be the program checked in the table.
    EXPECT_EQ(GraphicsManager::Instance()->mPhongProgram, GraphicsManager::Instance()->mShaders.at("Phong"));
}

TEST(ShaderProgramTest, MissingFileReportsCompileFailureAndStillGivesAnId) {
    REQUIRE_GL();
    testing::internal::CaptureStderr();
    // Only the vertex file is missing, so the compile message must name that file, while the link
    // message names both.
    const GLuint program = BuildShaderProgram("assets/Shaders/NoSuch.vert", "assets/Shaders/Simple.frag");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(program, 0u);
    EXPECT_FALSE(Linked(program));
    EXPECT_NE(err.find("Compile failure in vert shader. File assets/Shaders/NoSuch.vert Error:"), std::string::npos)
        << err;
    EXPECT_NE(err.find("Linker failure. Files: Vert: assets/Shaders/NoSuch.vert\n Frag: assets/Shaders/Simple.frag"),
              std::string::npos)
        << err;
    // A failed build still hands out a live id, which the caller has to delete.
    glDeleteProgram(program);
}

// Uploads lights to the real Phong program. The objects in mObjects own the lights and are
// destroyed with the fixture, after each test.
class UploadLightsTest : public testing::Test {
protected:
    void SetUp() override {
        if (!GlTestContext::Renderer()) GTEST_SKIP() << GlTestContext::Reason();
        mProgram = GraphicsManager::Instance()->mPhongProgram;
        // The glUniform calls write to the program in use, so it must be bound before UploadLights
        // runs.
        glUseProgram(mProgram);
    }

    // Makes an object with one light and returns a borrowed pointer. The tests pass mLights on
    // without filling it, so they depend on the component adding itself to that list.
    Light* MakeLight(int type, bool enabled, const glm::vec3& position) {
        mObjects.push_back(std::make_unique<GameObject>("Light" + std::to_string(mObjects.size())));
        GameObject* object = mObjects.back().get();
        object->mTransform.mPosition = position;
        // The position was written straight into the field, so Update has to run before the
        // light's world placement is read.
        object->mTransform.Update();
        Light* light = object->AddComponent<Light>();
        light->mLighType = type;
        light->mEnabled = enabled;
        return light;
    }

    int GetInt(const std::string& name) {
        // For an unknown name GL raises an error and leaves the value alone, so -99 in a failure
        // means the uniform was not found.
        GLint value = -99;
        glGetUniformiv(mProgram, glGetUniformLocation(mProgram, name.c_str()), &value);
        return value;
    }

    glm::vec3 GetVec3(const std::string& name) {
        glm::vec3 value(-99.0f);
        // Writes three floats in a row, starting at x.
        glGetUniformfv(mProgram, glGetUniformLocation(mProgram, name.c_str()), &value.x);
        return value;
    }

    GLuint mProgram = 0;
    std::vector<std::unique_ptr<GameObject>> mObjects;
};

TEST_F(UploadLightsTest, DisabledLightsLeaveNoGapAndPositionsAreInCameraSpace) {
    // The disabled light comes first on purpose: if it took up a slot, the spot would land in
    // Lights[1].
    MakeLight(Light::Directional, false, glm::vec3(0.0f));
    MakeLight(Light::Spot, true, glm::vec3(1.0f, 2.0f, 3.0f));
    MakeLight(Light::Directional, true, glm::vec3(0.0f));
    // Moves x by 10, so the spot at (1, 2, 3) must arrive as (11, 2, 3); a position left in world
    // space would still have x 1.
    const glm::mat4 view = glm::translate(glm::mat4(1.0f), glm::vec3(10.0f, 0.0f, 0.0f));
    UploadLights(mProgram, GraphicsManager::Instance()->mLights, view);

    EXPECT_EQ(GetInt("LightsNum"), 2);
    EXPECT_EQ(GetInt("Lights[0].type"), Light::Spot);
    EXPECT_EQ(GetInt("Lights[1].type"), Light::Directional);
    EXPECT_EQ(GetVec3("Lights[0].pos"), glm::vec3(11.0f, 2.0f, 3.0f));
}

// The shader's array holds kMaxShaderLights entries; more would write past it.
TEST_F(UploadLightsTest, LightCountNeverExceedsTheShaderArray) {
    // Makes four enabled lights more than fit; the count must stop at the limit and a warning must
    // be printed.
    for (int i = 0; i < kMaxShaderLights + 4; ++i) MakeLight(Light::Directional, true, glm::vec3(0.0f));
    testing::internal::CaptureStdout();
    UploadLights(mProgram, GraphicsManager::Instance()->mLights, glm::mat4(1.0f));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(GetInt("LightsNum"), kMaxShaderLights);
    EXPECT_NE(out.find("lights are sent to the shader"), std::string::npos);
}
