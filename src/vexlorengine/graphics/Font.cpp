#include "vexlorengine/graphics/Font.h"

#include "vexlorengine/core/FileSystem.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <iostream>

namespace {

Glyph MakeGlyph(const FT_GlyphSlot slot) {
    Glyph glyph;
    glGenTextures(1, &glyph.mTexture);
    glBindTexture(GL_TEXTURE_2D, glyph.mTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, static_cast<GLsizei>(slot->bitmap.width),
                 static_cast<GLsizei>(slot->bitmap.rows), 0, GL_RED, GL_UNSIGNED_BYTE, slot->bitmap.buffer);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glyph.mSize = glm::ivec2(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows));
    glyph.mBearing = glm::ivec2(slot->bitmap_left, slot->bitmap_top);
    glyph.mAdvance = static_cast<unsigned int>(slot->advance.x);
    return glyph;
}

}  // namespace

void Font::LoadFont(const std::string& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::cout << "ERROR: In File Font, function LoadFont: Font not initialized" << std::endl;
        return;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, FileSystem::NativePath(file).c_str(), 0, &face) != 0) {
        std::cout << "ERROR: In File Font, function LoadFont: Font not found :_(" << std::endl;
        FT_Done_FreeType(library);
        return;
    }
    FT_Set_Pixel_Sizes(face, 0, kPixelHeight);
    // Glyph bitmaps are one byte per pixel with any width; it stays 1 for
    // every later upload too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int code = 0; code < 128; ++code) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER) != 0) {
            std::cout << "ERROR: In File TextRenderer, function LoadFont: Character not found :_(" << std::endl;
            continue;
        }
        const char c = static_cast<char>(code);
        if (mGlyphs.count(c) == 0) mGlyphs.emplace(c, MakeGlyph(face->glyph));
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

const Glyph* Font::Find(char c) const {
    const auto found = mGlyphs.find(c);
    return found == mGlyphs.end() ? nullptr : &found->second;
}
