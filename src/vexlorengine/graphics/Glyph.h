#pragma once
#include <GL/glew.h>
#include <glm/glm.hpp>

// One character of a font: a single-channel bitmap and its metrics in pixels.
struct Glyph {
    GLuint mTexture = 0;
    glm::ivec2 mSize{0, 0};      // bitmap width and rows
    glm::ivec2 mBearing{0, 0};   // left and top offsets from the pen position
    unsigned int mAdvance = 0;   // horizontal advance in 1/64 pixel
};
