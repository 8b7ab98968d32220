/*
 * Checks the models the renderer builds itself and those imported from files: shapes, winding,
 * registration by name, error messages and the textures bound for a material. The file tests write
 * small models, images and shaders into a temporary folder that is deleted afterwards. Images
 * differ only in width, so reading a texture's width back from GL tells which file was really
 * loaded.
 */
#include "graphics/GlTestContext.h"

#include "vexlorengine/graphics/Model.h"
#include "vexlorengine/graphics/ShaderProgram.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Starts inside out, with min above max, so that the first vertex replaces both. A model without
// vertices keeps these values.
struct Bounds {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
};

Bounds BoundsOf(const Model& model) {
    Bounds b;
    for (const Mesh& mesh : model.mMeshes) {
        for (const MeshVertex& v : mesh.mVertices) {
            b.min = glm::min(b.min, v.mPosition);
            b.max = glm::max(b.max, v.mPosition);
        }
    }
    return b;
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Writes two rows of RGB pixels, all bytes 200. The width serves as the image's identity in the
// texture test.
void WriteImage(const std::string& path, int width) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * 2 * 3, 200);
    stbi_write_png(path.c_str(), width, 2, 3, pixels.data(), width * 3);
}

// Leaves the texture bound to the active unit.
GLint TextureWidth(GLuint id) {
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, id);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

class ModelFileTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves mFolder empty, and TearDown still runs, hence its check before
        // removing anything.
        if (!GlTestContext::Renderer()) GTEST_SKIP() << GlTestContext::Reason();
        char pattern[] = "/tmp/gfxcore_models_XXXXXX";
        mFolder = mkdtemp(pattern);
    }
    void TearDown() override {
        if (!mFolder.empty()) std::filesystem::remove_all(mFolder);
    }
    std::string mFolder;
};

}  // namespace

TEST(PrimitiveModelTest, CubeSphereAndQuadHaveTheirShapes) {
    REQUIRE_RENDERER();
    GraphicsManager* g = GraphicsManager::Instance();
    const Model* cube = g->mModels.at("Cube");
    const Model* sphere = g->mModels.at("Sphere");
    const Model* quad = g->mModels.at("Quad");
    // The shortcut pointer and the map entry must be the same object, not two equal quads.
    EXPECT_EQ(g->mQuadModel, quad);

    ExpectNear(BoundsOf(*cube).min, glm::vec3(-0.5f));
    ExpectNear(BoundsOf(*cube).max, glm::vec3(0.5f));
    ExpectNear(BoundsOf(*sphere).min, glm::vec3(-0.5f));
    ExpectNear(BoundsOf(*sphere).max, glm::vec3(0.5f));
    // The quad spans -1 to 1, the whole of clip space, while the cube and the sphere are one unit
    // wide.
    ExpectNear(BoundsOf(*quad).min, glm::vec3(-1.0f, -1.0f, 0.0f));
    ExpectNear(BoundsOf(*quad).max, glm::vec3(1.0f, 1.0f, 0.0f));
    // Six faces of two triangles with three indices each.
    EXPECT_EQ(cube->mMeshes.at(0).mIndexCount, 36);
}

// Back faces are culled: the full-screen quad's triangles must wind
// counter-clockwise seen from +Z, and its texture coordinates must put the
// first image row at the top (images are not flipped on load).
TEST(PrimitiveModelTest, QuadFacesPlusZWithTheImageTopAtTheTop) {
    REQUIRE_RENDERER();
    const Mesh& mesh = GraphicsManager::Instance()->mModels.at("Quad")->mMeshes.at(0);
    ASSERT_EQ(mesh.mIndices.size(), 6u);
    for (size_t t = 0; t < mesh.mIndices.size(); t += 3) {
        const glm::vec3 a = mesh.mVertices[mesh.mIndices[t]].mPosition;
        const glm::vec3 b = mesh.mVertices[mesh.mIndices[t + 1]].mPosition;
        const glm::vec3 c = mesh.mVertices[mesh.mIndices[t + 2]].mPosition;
        // For corners (-1,-1), (1,-1), (1,1) the edges are (2,0) and (2,2), whose cross product
        // has z = 4. A clockwise triangle would give a negative z.
        EXPECT_GT(glm::cross(b - a, c - a).z, 0.0f);
    }
    for (const MeshVertex& v : mesh.mVertices) {
        ExpectNear(v.mNormal, glm::vec3(0.0f, 0.0f, 1.0f));
        EXPECT_NEAR(v.mTexCoord.y, v.mPosition.y > 0.0f ? 0.0f : 1.0f, 1e-4f);
    }
}

TEST_F(ModelFileTest, MissingFileLeavesAnEmptyModelThatStillRegistersUnderItsStem) {
    GraphicsManager* g = GraphicsManager::Instance();
    testing::internal::CaptureStdout();
    Model model(mFolder + "/Ghost.fbx");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: in file Model: the model file " + mFolder + "/Ghost.fbx does not exist\n");
    EXPECT_TRUE(model.mMeshes.empty());
    // With no meshes there is nothing to draw; the call only has to return.
    model.Draw(g->mPhongProgram);

    // The map stores the address of this local model, so it must be unloaded before the test ends.
    // The second Unload finds no entry and only warns.
    model.Load();
    EXPECT_EQ(g->mModels.at("Ghost"), &model);
    model.Unload();
    EXPECT_EQ(g->mModels.count("Ghost"), 0u);
    testing::internal::CaptureStdout();
    model.Unload();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: This Model doesn't exists (Ghost)\n");
}

// A model file that exists but does not import (cut short by a failed copy)
// says so with its path and the importer's reason, not that it is missing.
TEST_F(ModelFileTest, ATruncatedModelIsReportedAsUnreadable) {
    std::ifstream in(std::string(ROVLET_SOURCE_DIR) + "/assets/Models/Key.fbx", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Makes sure the real file was read; otherwise the cut copy would be empty and the test would
    // exercise a different failure.
    ASSERT_GT(bytes.size(), 1000u);
    std::ofstream(mFolder + "/Key.fbx", std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    testing::internal::CaptureStdout();
    Model model(mFolder + "/Key.fbx");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string start = "ERROR: in file Model: can't read the model " + mFolder + "/Key.fbx (";
    EXPECT_EQ(out.rfind(start, 0), 0u) << out;
    EXPECT_GT(out.size(), start.size() + 3) << "the importer's reason is missing: " << out;
    EXPECT_TRUE(model.mMeshes.empty());
}

// Folders written in a model file are ignored: a texture is only ever read
// from the model's own folder, whatever "..\" the file holds.
TEST_F(ModelFileTest, TexturesAreReadBesideTheModelAndBindFromUnitOne) {
    std::filesystem::create_directories(mFolder + "/models");
    WriteImage(mFolder + "/models/Checker.png", 3);
    // The decoy is 9 pixels wide against 3 for the right file, so following the written path would
    // show in the width check.
    WriteImage(mFolder + "/Checker.png", 9);   // where "..\" would lead
    WriteImage(mFolder + "/models/Spec.png", 5);
    WriteText(mFolder + "/models/box.mtl",
              "newmtl m\nKd 0.1 0.2 0.3\n"
              "map_Kd ..\\Checker.png\n"
              "map_Ks textures/deep/Spec.png\n"
              "map_Ka ..\\Checker.png\n");
    WriteText(mFolder + "/models/box.obj",
              "mtllib box.mtl\nusemtl m\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");

    Model model(mFolder + "/models/box.obj");
    ASSERT_EQ(model.mMeshes.size(), 1u);
    const Mesh& mesh = model.mMeshes[0];
    // The same path under a second type is loaded once.
    ASSERT_EQ(mesh.mTextures.size(), 2u);
    // The diffuse map comes out as kind 1 and the specular map as kind 2. map_Ka names Checker.png
    // again, which is why three map lines give two textures.
    EXPECT_EQ(mesh.mTextures[0].mKind, 1);
    EXPECT_EQ(TextureWidth(mesh.mTextures[0].mId), 3);
    EXPECT_EQ(mesh.mTextures[1].mKind, 2);
    EXPECT_EQ(TextureWidth(mesh.mTextures[1].mId), 5);
    EXPECT_NEAR(mesh.mDiffuse.g, 0.2f, 1e-5f);
    // No normals and no texture coordinates in the file.
    ExpectNear(mesh.mVertices[0].mNormal, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(mesh.mVertices[1].mTexCoord, glm::vec2(0.0f));

    WriteText(mFolder + "/probe.vert",
              "#version 430 core\nlayout(location = 0) in vec3 aPosition;\n"
              "void main() { gl_Position = vec4(aPosition, 1.0); }\n");
    // The shader uses both samplers and the integer in its output, because a linker may drop
    // unused uniforms and their locations would then be -1.
    WriteText(mFolder + "/probe.frag",
              "#version 430 core\nstruct M { sampler2D diffuseTex0; sampler2D specularTex1; int typeOfMaterial; };\n"
              "uniform M material;\nout vec4 c;\n"
              "void main() { c = texture(material.diffuseTex0, vec2(0)) + texture(material.specularTex1, vec2(0))"
              " * float(material.typeOfMaterial); }\n");
    const GLuint probe = BuildShaderProgram(mFolder + "/probe.vert", mFolder + "/probe.frag");
    mesh.BindMaterial(probe);
    GLint value = 0;
    glGetUniformiv(probe, glGetUniformLocation(probe, "material.diffuseTex0"), &value);
    // A sampler uniform holds a texture unit number: the first texture goes to unit 1 and the
    // second to unit 2.
    EXPECT_EQ(value, 1);
    glGetUniformiv(probe, glGetUniformLocation(probe, "material.specularTex1"), &value);
    EXPECT_EQ(value, 2);
    glGetUniformiv(probe, glGetUniformLocation(probe, "material.typeOfMaterial"), &value);
    EXPECT_EQ(value, 1);
    GLint bound = 0;
    // The binding query answers for the active unit, so unit 2 has to be selected first.
    glActiveTexture(GL_TEXTURE2);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), mesh.mTextures[1].mId);
    glActiveTexture(GL_TEXTURE0);
    // GL only marks a program for deletion while it is in use, so it is released before being
    // deleted.
    glUseProgram(0);
    glDeleteProgram(probe);
}
