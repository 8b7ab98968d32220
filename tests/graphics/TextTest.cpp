/*
 * Checks how a string becomes drawable quads and how the shown string and font are chosen.
 * Text::BuildQuads moves a pen along the text, placing one quad per character by the glyph's size
 * and bearing and then stepping on by its advance. The tests feed it a small hand-made font, so no
 * font file is needed for them. UTF-8 decoding, object scale and the trip through JSON are covered
 * too.
 */
#include "RenderComponentFixture.h"

#include "vexlorengine/graphics/Font.h"
#include "vexlorengine/graphics/Text.h"

namespace {

Font MakeFont() {
    Font font;
    Glyph a;
    a.mTexture = 7;
    a.mSize = glm::ivec2(10, 20);
    a.mBearing = glm::ivec2(1, 15);
    // Advances are in 1/64 pixel, so 12 pixels are stored as 768; the 383 of the space below
    // counts as 5.
    a.mAdvance = 12 << 6;
    font.mGlyphs['A'] = a;
    Glyph space;
    space.mAdvance = (5 << 6) + 63;   // fractions of a pixel are dropped
    font.mGlyphs[' '] = space;
    return font;
}

// x of the first vertex (the quad's left edge) of every character.
std::vector<float> LeftEdges(const std::vector<Text::GlyphQuad>& quads) {
    std::vector<float> edges;
    for (const Text::GlyphQuad& quad : quads) edges.push_back(quad.mVertices[0]);
    return edges;
}

} // namespace

using TextTest = RenderComponentTest;

TEST_F(TextTest, GlyphQuadsFollowBearingAndAdvance) {
    const Font font = MakeFont();
    const std::vector<Text::GlyphQuad> quads = Text::BuildQuads(&font, "A A", 0.5f);
    ASSERT_EQ(quads.size(), 3u);
    // The bearing of 1 pixel is halved to 0.5. The first A moves the pen by 12 * 0.5 = 6, where
    // the space starts; the space adds 2.5, giving 8.5, and the second A adds its bearing to reach
    // 9.
    EXPECT_EQ(LeftEdges(quads), (std::vector<float>{0.5f, 6.0f, 9.0f}));
    // The first glyph: bottom 5 px below the baseline, 20 px tall, 10 wide.
    const auto& v = quads[0].mVertices;
    // The bearing of 15 less the height of 20 gives -5, or -2.5 at this scale. Vertices lie five
    // floats apart.
    EXPECT_FLOAT_EQ(v[1], -2.5f + 10.0f);   // top-left y
    EXPECT_FLOAT_EQ(v[6], -2.5f);           // bottom-left y
    EXPECT_FLOAT_EQ(v[10], 0.5f + 5.0f);    // bottom-right x
    EXPECT_EQ(quads[0].mTexture, 7u);
    // A space has no visible quad but moves the pen.
    EXPECT_FLOAT_EQ(quads[1].mVertices[10] - quads[1].mVertices[0], 0.0f);
}

TEST_F(TextTest, MissingCharacterTakesNoRoomAndSaysSo) {
    const Font font = MakeFont();
    testing::internal::CaptureStdout();
    const std::vector<Text::GlyphQuad> quads = Text::BuildQuads(&font, "AZA", 1.0f);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "ERROR: character 'Z' does not exist on the font\n");
    // Z still gets an entry, at pen position 12, but no advance, so the second A starts at 12 + 1
    // = 13.
    EXPECT_EQ(LeftEdges(quads), (std::vector<float>{1.0f, 0.0f + 12.0f, 13.0f}));
}

TEST_F(TextTest, Utf8TextsAreReadAsCodePoints) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> codes;
    };
    // Bytes that form no complete UTF-8 sequence are taken as Latin-1: in the fifth case E9
    // announces three bytes but a t follows, so it stands for itself. When adding cases, mind that
    // a hex escape swallows any hex digits right after it.
    const Case cases[] = {
        {"plain", "Ab", {U'A', U'b'}},
        {"Spanish", "a\xC3\xB1o", {U'a', U'\u00F1', U'o'}},
        {"Catalan middle dot", "l\xC2\xB7l", {U'l', U'\u00B7', U'l'}},
        {"euro sign", "\xE2\x82\xAC", {U'\u20AC'}},
        {"Latin-1 byte of an old file", "\xE9t\xE9", {U'\u00E9', U't', U'\u00E9'}},
        {"cut short at the end", "a\xC3", {U'a', U'\u00C3'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Font::DecodeUtf8(c.text), c.codes);
    }
    Font font = MakeFont();
    font.mGlyphs[U'\u00F1'] = font.mGlyphs['A'];
    testing::internal::CaptureStdout();
    // Text is rebuilt for each frame, so a missing character must be reported once and not three
    // times.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Text::BuildQuads(&font, "A\xC3\xB1Z", 1.0f).size(), 3u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: character 'Z' does not exist on the font\n");
}

TEST_F(TextTest, ShownTextFollowsTheLanguageSettings) {
    Text text;
    text.lEnglish = "Play";
    text.lBasque = "Jolastu";
    text.lSpanish = "Jugar";
    text.lCatalan = "Jugar!";
    text.mLanguage = 2;
    EXPECT_EQ(text.GetShownText(), "Play");   // multi-language shows the first
    text.mMultiLanguage = false;
    EXPECT_EQ(text.GetShownText(), "Jugar");
    text.mLanguage = 3;
    EXPECT_EQ(text.GetShownText(), "Jugar!");
    text.mLanguage = 9;
    EXPECT_EQ(text.GetShownText(), "Play");
}

TEST_F(TextTest, ObjectScaleAppliesToTheGlyphScale) {
    GameObject* object = Make("Label");
    // Only x is scaled, so 0.01 * 2 = 0.02 shows that the x scale is the factor used.
    object->mTransform.mScale = glm::vec3(2.0f, 1.0f, 1.0f);
    object->mTransform.Update();
    Text* text = Attach<Text>(object, [](Text& t) { t.mScale = 0.01f; });
    EXPECT_FLOAT_EQ(text->GetGlyphScale(), 0.02f);
    EXPECT_TRUE(text->mBlendActive);
}

TEST_F(TextTest, LongTextsSurviveTheFileWhole) {
    std::string longText;
    // Gives 8890 characters, so a small fixed-size buffer on the way to or from JSON would cut the
    // text.
    for (int i = 0; i < 500; ++i) longText += "Credits line " + std::to_string(i) + ". ";
    Text written;
    written.lEnglish = longText;
    written.lCatalan = std::string(300, 'c');
    Json::Value value;
    written.ToJson(value);
    Text read;
    read.FromJson(value);
    EXPECT_EQ(read.lEnglish, longText);
    EXPECT_EQ(read.lCatalan.size(), 300u);
}

TEST_F(TextTest, UnregisteredFontFallsBackButKeepsItsName) {
    testing::internal::CaptureStdout();
    Text* text = Attach<Text>(Make("Label"), [](Text& t) { t.mFontName = "NoSuchFont"; });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Warning: Couldn't find Model: (NoSuchFont)"), std::string::npos);
    EXPECT_EQ(text->mFontName, "NoSuchFont");
    EXPECT_NE(text->mFont, nullptr);
}
