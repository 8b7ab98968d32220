/*
 * Checks cube maps on a real GL context: the renderer's five skyboxes have faces 256 pixels wide,
 * and LoadCubeMap on a folder that does not exist still returns a texture id while printing one
 * line per face. The tests skip when the context cannot be had.
 */
#include "graphics/GlTestContext.h"

#include "vexlorengine/graphics/CubeMap.h"

#include <gtest/gtest.h>

#include <string>

TEST(CubeMapTest, EverySkyboxHasSixFaces) {
    REQUIRE_RENDERER();
    GraphicsManager* g = GraphicsManager::Instance();
    ASSERT_EQ(g->mSkyboxes.size(), 5u);
    for (const auto& entry : g->mSkyboxes) {
        SCOPED_TRACE(entry.first);
        glBindTexture(GL_TEXTURE_CUBE_MAP, entry.second);
        // GL numbers the six face targets consecutively from POSITIVE_X, so adding 0 to 5 reaches
        // each of them.
        for (int face = 0; face < 6; ++face) {
            GLint width = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_TEXTURE_WIDTH, &width);
            EXPECT_EQ(width, 256) << "face " << face;
        }
    }
}

TEST(CubeMapTest, MissingFacesPrintTheirPathAndStayEmpty) {
    REQUIRE_GL();
    testing::internal::CaptureStdout();
    const GLuint id = LoadCubeMap("NoSuchSky");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(id, 0u);
    EXPECT_EQ(out,
              "ERROR while loading cube map assets/CubeMap/NoSuchSky/Right.jpg\n"
              "ERROR while loading cube map assets/CubeMap/NoSuchSky/Left.jpg\n"
              "ERROR while loading cube map assets/CubeMap/NoSuchSky/Top.jpg\n"
              "ERROR while loading cube map assets/CubeMap/NoSuchSky/Bottom.jpg\n"
              "ERROR while loading cube map assets/CubeMap/NoSuchSky/Front.jpg\n"
              "ERROR while loading cube map assets/CubeMap/NoSuchSky/Back.jpg\n");
    // The caller has to delete the texture even when no face was loaded.
    glDeleteTextures(1, &id);
}
