/*
 * Checks the glyph tables that fonts end up with: letters have a size and an advance, a space has
 * only an advance, and a character past Latin-1 has no entry. A missing file prints an error and
 * leaves the table empty.
 */
#include "graphics/GlTestContext.h"

#include "vexlorengine/graphics/Font.h"

#include <gtest/gtest.h>

#include <string>

TEST(FontTest, EveryRegisteredFontHasItsPrintableGlyphs) {
    REQUIRE_RENDERER();
    for (const char* name : {"Comic Sans", "ChildHood", "Tomodachy", "Fraud.ttf", "DejaVuSans"}) {
        SCOPED_TRACE(name);
        const Font& font = GraphicsManager::Instance()->mFonts.at(name);
        const Glyph* a = font.Find('A');
        ASSERT_NE(a, nullptr);
        EXPECT_GT(a->mSize.x, 0);
        EXPECT_GT(a->mSize.y, 30);   // rendered at 100 pixels high
        // The advance is in 1/64 of a pixel, so shifting by 6 gives whole pixels.
        EXPECT_GT(a->mAdvance >> 6, 0u);
        const Glyph* space = font.Find(' ');
        ASSERT_NE(space, nullptr);
        // A space has nothing to draw, yet it must still move the pen.
        EXPECT_EQ(space->mSize.x, 0);
        EXPECT_GT(space->mAdvance, 0u);
        for (char32_t accented : {U'\u00F1', U'\u00E9', U'\u00E7', U'\u00B7', U'\u00C0'}) {
            const Glyph* glyph = font.Find(accented);
            ASSERT_NE(glyph, nullptr) << static_cast<unsigned>(accented);
            EXPECT_GT(glyph->mAdvance >> 6, 0u);
        }
        EXPECT_EQ(font.Find(U'\u20AC'), nullptr);   // beyond Latin-1
    }
}

TEST(FontTest, MissingFileLeavesTheFontWithoutGlyphs) {
    REQUIRE_GL();
    Font font;
    testing::internal::CaptureStdout();
    font.LoadFont("assets/Fonts/NoSuchFont.ttf");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: In File Font, function LoadFont: Font not found :_(\n");
    EXPECT_TRUE(font.mGlyphs.empty());
}
