#pragma once
/*
 * Font: the glyphs of characters 0 to 127 of one font file, rendered once by
 * FreeType at 100 pixels high into one small texture each.
 */
#include "vexlorengine/graphics/Glyph.h"

#include <map>
#include <string>

class Font {
public:
    static constexpr int kPixelHeight = 100;

    // Failures print their line and leave the glyphs loaded so far.
    void LoadFont(const std::string& file);
    // The glyph of c, or null when the font does not have it.
    const Glyph* Find(char c) const;

    std::map<char, Glyph> mGlyphs;
};
