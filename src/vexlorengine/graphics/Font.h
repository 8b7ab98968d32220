#pragma once
/*
 * Font: the glyphs of the Latin-1 characters (code points 0 to 255: the
 * accented letters of the game's four languages) that one font file has,
 * rendered once by FreeType at 100 pixels high into one texture for all.
 * Texts are UTF-8; DecodeUtf8 turns them into code points.
 */
#include "vexlorengine/graphics/Glyph.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class Font {
public:
    static constexpr int kPixelHeight = 100;

    // Failures print their line and leave the glyphs loaded so far.
    void LoadFont(const std::string& file);
    static constexpr char32_t kLastCodePoint = 0xFF;

    // The glyph of a code point, or null when the font does not have it.
    const Glyph* Find(char32_t codePoint) const;
    // True the first time a missing code point is asked about, so a text
    // drawn every frame reports it once.
    bool FirstReportOfMissing(char32_t codePoint) const;

    // The code points of UTF-8 text; a malformed byte stands for itself
    // (read as Latin-1), so older files in that encoding still show.
    static std::vector<char32_t> DecodeUtf8(const std::string& text);
    // The UTF-8 form of one code point.
    static std::string EncodeUtf8(char32_t codePoint);

    std::map<char32_t, Glyph> mGlyphs;
    // The texture that holds every glyph's bitmap (0 before LoadFont).
    GLuint mAtlas = 0;

private:
    // Bitmaps (with their edges repeated) of glyphs with a size; makes mAtlas.
    void Pack(const std::map<char32_t, std::vector<unsigned char>>& bitmaps);
    mutable std::set<char32_t> mReportedMissing;
};
