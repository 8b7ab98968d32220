/*
 * Loads six face images into one OpenGL cube map texture and returns its id, which the caller then
 * owns.
 */
#include "vexlorengine/graphics/CubeMap.h"

#include "vexlorengine/core/FileSystem.h"

#include <stb/stb_image.h>

#include <iostream>

GLuint LoadCubeMap(const std::string& name) {
    static const char* const kFaces[6] = {"/Right.jpg", "/Left.jpg", "/Top.jpg", "/Bottom.jpg", "/Front.jpg", "/Back.jpg"};
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_CUBE_MAP, id);
    // RGB rows are tightly packed: a 5 pixel row takes 15 bytes, which the default alignment of 4
    // would read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < 6; ++i) {
        const std::string path = "assets/CubeMap/" + name + kFaces[i];
        int width = 0;
        int height = 0;
        int channels = 0;
        // Asking for 3 channels converts grey or four-channel images to match GL_RGB below.
        unsigned char* pixels = stbi_load(FileSystem::NativePath(path).c_str(), &width, &height, &channels, 3);
        if (pixels == nullptr) {
            std::cout << "ERROR while loading cube map " << path << std::endl;
            continue;
        }
        // The face targets are consecutive constants, so the order of kFaces decides which image
        // goes where.
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels);
        stbi_image_free(pixels);
    }
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    return id;
}
