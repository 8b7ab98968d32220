#pragma once
/*
 * Texture: a resource of kind Textures, one 2D image decoded with stb_image
 * and uploaded with as many channels as the file has. Load registers it with
 * the graphics manager under its file stem.
 */
#include "vexlorengine/core/Resource.h"

#include <GL/glew.h>

#include <string>

class Texture : public Resource {
public:
    explicit Texture(const std::string& path, GLint wrapMode = GL_REPEAT);

    bool Unload() override;
    bool Load() override;

    GLuint mId = 0;
    int mWidth = 0;
    int mHeight = 0;
    int mChannels = 0;
};

// Decodes file and uploads it into texture (nearest filtering, mipmaps, the
// given wrap on S and T). An undecodable file prints the error line and
// leaves a 1 by 1 black texture; returns false then.
bool CreateTextureFromFile(Texture* texture, const std::string& file, GLint wrapMode);
