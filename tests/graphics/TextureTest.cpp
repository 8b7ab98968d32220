/*
 * Writes small image files, loads them through Texture and checks the result by reading it back
 * from GL, from the printed messages and from the GraphicsManager's texture map. Each test works
 * in a temporary folder of its own, which is removed afterwards. The GL textures are freed by the
 * tests, either directly or through Unload.
 */
#include "graphics/GlTestContext.h"

#include "vexlorengine/graphics/Texture.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class TextureTest : public testing::Test {
protected:
    void SetUp() override {
        if (!GlTestContext::Renderer()) GTEST_SKIP() << GlTestContext::Reason();
        // mkdtemp replaces the X characters in place, so it needs a writable array and not a
        // string literal.
        char pattern[] = "/tmp/gfxcore_textures_XXXXXX";
        mFolder = mkdtemp(pattern);
    }
    void TearDown() override {
        // The name is still empty when SetUp skipped the test, and then there is nothing to
        // remove.
        if (!mFolder.empty()) std::filesystem::remove_all(mFolder);
    }

    // A width by height image whose bytes count up, written as PNG.
    std::string WriteImage(const std::string& name, int width, int height, int channels,
                           std::vector<unsigned char>& pixels) {
        // The caller's vector is resized and filled, and serves as the expected content
        // afterwards.
        pixels.resize(static_cast<size_t>(width) * height * channels);
        // The bytes run 3, 10, 17 and wrap past 255: index 36 gives 255 and index 37 gives 6. The
        // pattern repeats only after 256 bytes, so shifted rows do not match.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7 + 3);
        const std::string path = mFolder + "/" + name;
        stbi_write_png(path.c_str(), width, height, channels, pixels.data(), width * channels);
        return path;
    }

    std::string mFolder;
};

}  // namespace

// Rows of odd widths are not 4-byte aligned: a wrong unpack alignment
// shears the picture, which the read-back would show.
TEST_F(TextureTest, UploadsEveryChannelCountAndOddWidthsExactly) {
    // Indexed by the channel count; slot 0 is only a filler.
    const GLenum formats[5] = {0, GL_RED, GL_RG, GL_RGB, GL_RGBA};
    for (int channels = 1; channels <= 4; ++channels) {
        // Width 3 with three channels makes rows of 9 bytes, which an alignment of 4 would read as
        // 12.
        for (int width : {1, 3, 5, 17}) {
            SCOPED_TRACE("channels " + std::to_string(channels) + " width " + std::to_string(width));
            std::vector<unsigned char> pixels;
            const std::string path = WriteImage("image.png", width, 3, channels, pixels);
            Texture texture(path);
            EXPECT_EQ(texture.mChannels, channels);
            EXPECT_EQ(texture.mWidth, width);

            GLint internal = 0;
            glBindTexture(GL_TEXTURE_2D, texture.mId);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &internal);
            EXPECT_EQ(static_cast<GLenum>(internal), formats[channels]);
            std::vector<unsigned char> back(pixels.size());
            // The default pack alignment of 4 would start rows of 5 bytes at 0, 8 and 16, and run
            // past the tightly sized buffer.
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(GL_TEXTURE_2D, 0, formats[channels], GL_UNSIGNED_BYTE, back.data());
            EXPECT_EQ(back, pixels);
            glDeleteTextures(1, &texture.mId);
        }
    }
}

// A missing file and a file that is no image are told apart, each with its
// path; both leave a one-pixel texture.
TEST_F(TextureTest, UndecodableFilePrintsTheErrorAndLeavesAOnePixelTexture) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // texture is loaded.
    std::ofstream(mFolder + "/text.png") << "not an image";
    std::ofstream(mFolder + "/empty.png");
    const std::pair<std::string, std::string> cases[] = {
        {"missing.png", "the texture file " + mFolder + "/missing.png does not exist"},
        {"text.png", mFolder + "/text.png is not an image the game can read ("},
        {"empty.png", mFolder + "/empty.png is not an image the game can read ("},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStdout();
        Texture texture(mFolder + "/" + name);
        const std::string out = testing::internal::GetCapturedStdout();
        // Finding the message at position 0 makes this a prefix test; the reason after the bracket
        // is left open.
        EXPECT_EQ(out.rfind("ERROR: in file Texture in function CreateTextureFromFile: " + message, 0), 0u) << out;
        // Exactly one line may be printed for each file.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        EXPECT_NE(texture.mId, 0u);
        EXPECT_EQ(texture.mWidth, 1);
        // The fallback texture must be made without leaving a GL error behind for later checks.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        glDeleteTextures(1, &texture.mId);
    }
}

TEST_F(TextureTest, LoadRegistersTheStemOnceAndUnloadAlwaysDeletesTheGlTexture) {
    GraphicsManager* g = GraphicsManager::Instance();
    std::vector<unsigned char> pixels;
    Texture first(WriteImage("Crate.png", 2, 2, 3, pixels));
    // The same file name in another folder gives the same stem, so both textures claim the key
    // "Crate".
    std::filesystem::create_directory(mFolder + "/other");
    Texture second(WriteImage("other/Crate.png", 2, 2, 3, pixels));

    first.Load();
    testing::internal::CaptureStdout();
    second.Load();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: This texture already exists (Crate)\n");
    // The map holds the address of the texture object, so first must stay alive while it is
    // registered.
    EXPECT_EQ(g->mTextures.at("Crate"), &first);

    // The second one was never registered: it warns, keeps the first's
    // registration, and still frees its own texture.
    const GLuint secondId = second.mId;
    testing::internal::CaptureStdout();
    second.Unload();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: This Texture doesn't exists (Crate)\n");
    EXPECT_FALSE(glIsTexture(secondId));
    EXPECT_EQ(g->mTextures.at("Crate"), &first);

    // Takes the entry out again before first goes out of scope, or the shared map would keep a
    // dangling pointer.
    first.Unload();
    EXPECT_EQ(g->mTextures.count("Crate"), 0u);
}
