#pragma once
#include <GL/glew.h>
#include <glm/glm.hpp>

// One character of a font: a single-channel bitmap and its metrics in pixels.
struct Glyph {
    GLuint mTexture = 0;
    // Where the bitmap lies in mTexture: u and v of its first and its last
    // corner (a font keeps all its bitmaps in one texture).
    glm::vec4 mUv{0.0f, 0.0f, 1.0f, 1.0f};
    glm::ivec2 mSize{0, 0};      // bitmap width and rows
    glm::ivec2 mBearing{0, 0};   // left and top offsets from the pen position
    unsigned int mAdvance = 0;   // horizontal advance in 1/64 pixel
};
