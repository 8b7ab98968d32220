/*
 * Renders a font file's characters with FreeType and turns text into the code points that look
 * them up. LoadFont collects metrics in the glyph map and padded bitmaps in a temporary one, then
 * Pack lays the bitmaps into a single texture and writes each glyph's place in it back to the map.
 * It needs a current OpenGL context, and the FreeType objects are released before it returns.
 * Drawing code decodes its text, asks Find for each code point and can use FirstReportOfMissing to
 * warn once about a gap.
 */
#include "vexlorengine/graphics/Font.h"

#include "vexlorengine/core/FileSystem.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <iostream>

namespace {

// Width of the texture that holds a font's bitmaps.
constexpr int kAtlasWidth = 2048;

// Copies the metrics out because FreeType reuses the slot for the next character loaded.
Glyph MakeGlyph(const FT_GlyphSlot slot) {
    Glyph glyph;
    glyph.mSize = glm::ivec2(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows));
    glyph.mBearing = glm::ivec2(slot->bitmap_left, slot->bitmap_top);
    glyph.mAdvance = static_cast<unsigned int>(slot->advance.x);
    return glyph;
}

// A bitmap with its edge rows and columns repeated once around it: read
// with linear filtering at its edge, it gives what the bitmap alone gives
// clamped to its edge.
std::vector<unsigned char> WithRepeatedEdge(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    // One extra pixel on each side: a bitmap of 3 by 2 becomes 5 by 4, 20 bytes. Width and rows
    // must be at least 1, or the clamps below get an upper bound under their lower one; LoadFont
    // passes no empty bitmap.
    std::vector<unsigned char> out(static_cast<size_t>(width + 2) * (rows + 2));
    for (int y = -1; y <= rows; ++y) {
        const int from = std::clamp(y, 0, rows - 1);
        for (int x = -1; x <= width; ++x) {
            // Rows are stepped by pitch, not width, since FreeType may pad them. Row -1 reads row
            // 0 and row rows reads the last one, and columns work the same way.
            out[static_cast<size_t>(y + 1) * (width + 2) + (x + 1)] =
                bitmap.buffer[from * bitmap.pitch + std::clamp(x, 0, width - 1)];
        }
    }
    return out;
}

}  // namespace

// Places each bitmap (with its repeated edge) on shelves of a texture
// kAtlasWidth wide, as tall as they need.
void Font::Pack(const std::map<char32_t, std::vector<unsigned char>>& bitmaps) {
    // Placing and copying are separate passes because the texture's height is known only once
    // every bitmap has its place.
    std::map<char32_t, glm::ivec2> places;
    glm::ivec2 pen(0, 0);
    int shelf = 0;
    for (const auto& entry : bitmaps) {
        const glm::ivec2 size = mGlyphs[entry.first].mSize + 2;
        // A bitmap that would cross the right edge starts a new shelf below the tallest one of the
        // current shelf: at x 2000 a width of 60 would end at 2060, past 2048.
        if (pen.x + size.x > kAtlasWidth) pen = glm::ivec2(0, pen.y + shelf), shelf = 0;
        places[entry.first] = pen;
        pen.x += size.x;
        shelf = std::max(shelf, size.y);
    }
    // At least one row, so a font without any bitmap still gets a valid texture.
    const int height = std::max(1, pen.y + shelf);
    std::vector<unsigned char> atlas(static_cast<size_t>(kAtlasWidth) * height, 0);
    for (const auto& entry : bitmaps) {
        Glyph& glyph = mGlyphs[entry.first];
        const glm::ivec2 place = places[entry.first];
        const int width = glyph.mSize.x + 2;
        for (int y = 0; y < glyph.mSize.y + 2; ++y) {
            std::copy_n(entry.second.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                        atlas.begin() + static_cast<std::ptrdiff_t>(place.y + y) * kAtlasWidth + place.x);
        }
        const glm::vec2 scale(1.0f / kAtlasWidth, 1.0f / static_cast<float>(height));
        // The coordinates skip the repeated edge: a glyph 50 wide placed at x 0 runs from 1/2048
        // to 51/2048. Filtering at its border then reads the copied edge and not a neighbour.
        glyph.mUv = glm::vec4(glm::vec2(place + 1) * scale, glm::vec2(place + 1 + glyph.mSize) * scale);
    }
    glGenTextures(1, &mAtlas);
    glBindTexture(GL_TEXTURE_2D, mAtlas);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, kAtlasWidth, height, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Glyphs without a bitmap, such as the space, get the texture too, so they need no change of
    // texture within a text.
    for (auto& entry : mGlyphs) entry.second.mTexture = mAtlas;
}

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
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(face, 0, kPixelHeight);
    // Glyph bitmaps are one byte per pixel with any width; it stays 1 for
    // every later upload too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::map<char32_t, std::vector<unsigned char>> bitmaps;
    for (char32_t code = 0; code <= kLastCodePoint; ++code) {
        // A code point the font has no glyph for is left out (its text then
        // reports it once) rather than drawn as the font's empty box.
        if (code >= 0x20 && FT_Get_Char_Index(face, code) == 0) continue;
        // Codes below 0x20 arrive here even when the font lacks them, and then load its
        // missing-glyph picture.
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER) != 0) {
            if (code < 0x80) std::cout << "ERROR: In File TextRenderer, function LoadFont: Character not found :_(" << std::endl;
            continue;
        }
        if (mGlyphs.count(code) != 0) continue;
        mGlyphs.emplace(code, MakeGlyph(face->glyph));
        // An empty bitmap is not packed, but its glyph is already stored, so a space still
        // advances the pen.
        if (face->glyph->bitmap.width > 0 && face->glyph->bitmap.rows > 0)
            bitmaps.emplace(code, WithRepeatedEdge(face->glyph->bitmap));
    }
    // One texture for every character, so that a text is one draw.
    Pack(bitmaps);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The face goes before its library, because closing the library destroys any face still open.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

const Glyph* Font::Find(char32_t codePoint) const {
    const auto found = mGlyphs.find(codePoint);
    // The pointer leads into the map's own node, so adding other glyphs does not invalidate it.
    return found == mGlyphs.end() ? nullptr : &found->second;
}

bool Font::FirstReportOfMissing(char32_t codePoint) const { return mReportedMissing.insert(codePoint).second; }

// The lead byte gives the number of bytes that follow and the top bits of the code. The bytes C3
// A9 give 3, then 3 * 64 + 41 = 233, which is é. A lone E9 before a plain letter lacks its
// followers and is kept as 233 as well.
std::vector<char32_t> Font::DecodeUtf8(const std::string& text) {
    std::vector<char32_t> codes;
    codes.reserve(text.size());
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        int extra = 0;
        char32_t code = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            // Leads from F5 up also reach this branch; they start no valid sequence and so count
            // as single bytes.
            extra = lead <= 0xEF ? 2 : 0;
            code = lead & 0x0F;
        } else if (lead >= 0xC2) {
            extra = 1;
            code = lead & 0x1F;
        }
        bool whole = true;
        for (std::size_t k = 1; k <= static_cast<std::size_t>(extra); ++k) {
            if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
                whole = false;
                break;
            }
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        // Plain ASCII leaves here too. After a broken sequence only the lead is consumed, so the
        // bytes behind it are read afresh and none is lost.
        if (extra == 0 || !whole) {
            codes.push_back(lead);
            ++i;
            continue;
        }
        codes.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return codes;
}

// Picks the shortest form: 0xE9 becomes C3 A9 and 0x20AC becomes E2 82 AC. A stray Latin-1 byte
// that DecodeUtf8 let through therefore comes out as proper UTF-8.
std::string Font::EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}
