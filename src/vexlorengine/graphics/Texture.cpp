/*
 * Decodes an image file into a GL texture and keeps it registered with the graphics manager. The
 * constructor already decodes and uploads, so it needs a current GL context; Load only adds the
 * finished texture to the manager, and Unload takes it out and deletes the GL object.
 */
#include "vexlorengine/graphics/Texture.h"

#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/graphics/GraphicsManager.h"

#include <stb/stb_image.h>

#include <iostream>

namespace {

GLenum FormatOf(int channels) {
    switch (channels) {
        case 1: return GL_RED;
        case 2: return GL_RG;
        case 3: return GL_RGB;
        default: return GL_RGBA;
    }
}

}  // namespace

// The result is ignored: after a failed decode the object still holds the black texture.
Texture::Texture(const std::string& path, GLint wrapMode) : Resource(ResourceKind::Textures, path) {
    CreateTextureFromFile(this, path, wrapMode);
}

bool Texture::Load() {
    if (!GraphicsManager::Instance()->AddTexture(mPathFile.mName, this))
        std::cout << "Warning: This texture already exists (" << mPathFile.mName << ")" << std::endl;
    return true;
}

// Zeroing mId makes a second call harmless to GL, which ignores the name 0; both outcomes of the
// removal return true.
bool Texture::Unload() {
    if (!GraphicsManager::Instance()->RemoveTexture(mPathFile.mName, this))
        std::cout << "Warning: This Texture doesn't exists (" << mPathFile.mName << ")" << std::endl;
    glDeleteTextures(1, &mId);
    mId = 0;
    return true;
}

bool CreateTextureFromFile(Texture* texture, const std::string& file, GLint wrapMode) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 0 asks for the file's own channel count, which FormatOf then maps to a GL format.
    unsigned char* pixels = stbi_load(FileSystem::NativePath(file).c_str(), &width, &height, &channels, 0);
    const bool decoded = pixels != nullptr;
    static const unsigned char kBlack[4] = {0, 0, 0, 255};
    if (!decoded) {
        // A file that exists and does not decode is not a wrong path.
        std::cout << "ERROR: in file Texture in function CreateTextureFromFile: ";
        if (FileSystem::Exists(file))
            std::cout << file << " is not an image the game can read (" << stbi_failure_reason() << ")";
        else
            std::cout << "the texture file " << file << " does not exist";
        std::cout << std::endl;
        // The size and channels must describe kBlack, one pixel of 4 bytes, since the upload below
        // reads it with them.
        width = height = 1;
        channels = 4;
    }
    const GLenum format = FormatOf(channels);

    glGenTextures(1, &texture->mId);
    glBindTexture(GL_TEXTURE_2D, texture->mId);
    // Rows of RGB images with odd widths are not 4-byte aligned.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An RGB row 3 pixels wide is 9 bytes; with GL's default alignment of 4 the upload would step
    // 12.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 decoded ? pixels : kBlack);
    // Sampled without mipmaps (nearest filter both ways), so none are made:
    // making them was most of a level change to the boss arena.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    // GL's default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    texture->mWidth = width;
    texture->mHeight = height;
    texture->mChannels = channels;
    if (decoded) stbi_image_free(pixels);
    return decoded;
}
