/*
 * Lays a string out as textured quads, keeps them in a vertex buffer and draws them with the
 * "Text" shader. Initialize looks up the font and the program by name; Render makes the buffer at
 * the first draw, lets UpdateQuads refresh it and then draws runs of quads. UpdateQuads compares
 * the shown text, the font and the scale with those of the last layout, so a change made through
 * Edit or FromJson needs no extra call. The texture list it fills stays in step with the buffer,
 * quad for quad.
 */
#include "vexlorengine/graphics/Text.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/graphics/Font.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/NameCombo.h"
#include "vexlorengine/graphics/ShaderProgram.h"

#include <iostream>
#include <imgui_stdlib.h>

Text::Text() {
    mVisible = true;
    mBlendActive = true;
}

Text::~Text() {
    // Only a text that was drawn owns GL objects.
    if (mVertexBuffer != 0) glDeleteBuffers(1, &mVertexBuffer);
    if (mVertexArray != 0) glDeleteVertexArrays(1, &mVertexArray);
}

void Text::CreateBuffers() {
    glGenVertexArrays(1, &mVertexArray);
    glGenBuffers(1, &mVertexBuffer);
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this call, so it has to be bound first. Later
    // uploads reuse the same buffer name and need no new attribute setup. A vertex is 5 floats, 20
    // bytes: the position at byte 0, the texture coordinates at byte 12.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
}

void Text::Initialize() {
    GraphicsManager* graphics = GraphicsManager::Instance();
    mFont = graphics->GetFont(mFontName);
    if (graphics->mLevelLoaded) AddToCameras();
    mProgram = graphics->GetShader("Text");
}

// Returns a reference that Edit writes through; an index outside 1 to 3 gives the English text.
std::string& Text::GetLanguageText(int index) {
    switch (index) {
    case 1: return lBasque;
    case 2: return lSpanish;
    case 3: return lCatalan;
    default: return lEnglish;
    }
}

const std::string& Text::GetShownText() const {
    // A language outside the four shows the first text rather than nothing.
    switch (mMultiLanguage ? 0 : mLanguage) {
    case 1: return lBasque;
    case 2: return lSpanish;
    case 3: return lCatalan;
    default: return lEnglish;
    }
}

// An owner x scale of 2 with mScale 0.5 gives 1. Only the x scale counts, for the height of the
// glyphs too; without an owner mScale stands alone.
float Text::GetGlyphScale() const { return mOwner ? mOwner->mTransform.mScale.x * mScale : mScale; }

std::vector<Text::GlyphQuad> Text::BuildQuads(const Font* font, const std::string& text, float s) {
    std::vector<GlyphQuad> quads;
    quads.reserve(text.size());
    static const Glyph kMissing;
    float x = 0.0f;
    for (char32_t c : Font::DecodeUtf8(text)) {
        const Glyph* glyph = font ? font->Find(c) : nullptr;
        if (!glyph) {
            // Once per font and character: the text is built again every frame.
            if (!font || font->FirstReportOfMissing(c)) {
                std::cout << "ERROR: character '" << Font::EncodeUtf8(c) << "' does not exist on the font" << std::endl;
            }
            // The placeholder goes through the same layout, so a missing character still adds a
            // quad to the result.
            glyph = &kMissing;
        }
        const float xpos = x + static_cast<float>(glyph->mBearing.x) * s;
        // The bottom edge relative to the baseline: a glyph 10 high with a bearing of 8 at s = 1
        // gets ypos -2, and its top, ypos + h, lands at 8, the bearing.
        const float ypos = -static_cast<float>(glyph->mSize.y - glyph->mBearing.y) * s;
        const float w = static_cast<float>(glyph->mSize.x) * s;
        const float h = static_cast<float>(glyph->mSize.y) * s;
        GlyphQuad quad;
        quad.mTexture = glyph->mTexture;
        const glm::vec4& uv = glyph->mUv;   // first corner (top left), last corner
        // Two triangles: top left, bottom left, bottom right, then top left, bottom right, top
        // right. The top edge takes uv.y and the bottom edge uv.w.
        quad.mVertices = {xpos,     ypos + h, 0.0f, uv.x, uv.y,  //
                          xpos,     ypos,     0.0f, uv.x, uv.w,  //
                          xpos + w, ypos,     0.0f, uv.z, uv.w,  //
                          xpos,     ypos + h, 0.0f, uv.x, uv.y,  //
                          xpos + w, ypos,     0.0f, uv.z, uv.w,  //
                          xpos + w, ypos + h, 0.0f, uv.z, uv.y};
        quads.push_back(quad);
        // The advance is in 1/64 pixel; the pen moves whole pixels.
        x += static_cast<float>(glyph->mAdvance >> 6) * s;
    }
    return quads;
}

void Text::UpdateQuads() {
    const std::string& text = GetShownText();
    const float s = GetGlyphScale();
    // mLaidOut keeps the first call from matching the initial values of the compared fields,
    // before anything was uploaded.
    if (mLaidOut && text == mLaidOutText && mFont == mLaidOutFont && s == mLaidOutScale) return;
    const std::vector<GlyphQuad> quads = BuildQuads(mFont, text, s);
    std::vector<float> vertices;
    // 30 floats a quad: 6 vertices of 5 floats.
    vertices.reserve(quads.size() * 30);
    mQuadTextures.clear();
    for (const GlyphQuad& quad : quads) {
        vertices.insert(vertices.end(), quad.mVertices.begin(), quad.mVertices.end());
        mQuadTextures.push_back(quad.mTexture);
    }
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    // Replaces the whole store, so a shorter text leaves no old quads behind.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    mLaidOutText = text;
    mLaidOutFont = mFont;
    mLaidOutScale = s;
    mLaidOut = true;
}

void Text::Render(GLuint program) {
    // Texts cast no shadow and have no outline.
    if (program != 0 || !mOwner) return;
    // Must come before UpdateQuads, which uploads into mVertexBuffer.
    if (mVertexArray == 0) CreateBuffers();
    UpdateQuads();
    glUseProgram(mProgram);
    ShaderProgram::SetMat4(mProgram, "LocalToWorld", mOwner->mTransform.mModel);
    glBindVertexArray(mVertexArray);
    ShaderProgram::SetVec3(mProgram, "color", mColor);
    glActiveTexture(GL_TEXTURE0);
    ShaderProgram::SetInt(mProgram, "ch", 0);
    // Characters that share a bitmap in a row go in one draw.
    const size_t count = mQuadTextures.size();
    // With textures A, A, B the first pass draws 12 vertices from vertex 0 and the second 6 from
    // vertex 12. The order of the quads is kept, so a texture that comes back later gets another
    // draw.
    for (size_t first = 0; first < count;) {
        size_t end = first + 1;
        while (end < count && mQuadTextures[end] == mQuadTextures[first]) ++end;
        glBindTexture(GL_TEXTURE_2D, mQuadTextures[first]);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(6 * first), static_cast<GLsizei>(6 * (end - first)));
        first = end;
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Text::ToJson(Json::Value& value) {
    value["lEnglish"] = lEnglish;
    value["lBasque"] = lBasque;
    value["lSpanish"] = lSpanish;
    value["lCatalan"] = lCatalan;
    value["mVisible"] = mVisible;
    JsonWriteVec3(mColor, value["mColor"]);
    value["mFontName"] = mFontName;
    value["mMultiLanguage"] = mMultiLanguage;
    // Written unsigned because FromJson reads it with asUInt; a negative language becomes 0, which
    // shows the same English text.
    value["mLanguage"] = static_cast<Json::UInt>(mLanguage < 0 ? 0 : mLanguage);
    value["mScale"] = mScale;
    CamerasToJson(value);
}

// Sets mFontName but not mFont: the font itself is looked up in Initialize, so the name has to be
// read before that call. A missing key reads as null, which gives false, 0 or an empty string in
// place of the member's initial value.
void Text::FromJson(Json::Value& value) {
    JsonReadVec3(mColor, value["mColor"]);
    mVisible = value["mVisible"].asBool();
    mFontName = value["mFontName"].asString();
    mMultiLanguage = value["mMultiLanguage"].asBool();
    mLanguage = static_cast<int>(value["mLanguage"].asUInt());
    mScale = value["mScale"].asFloat();
    lEnglish = value["lEnglish"].asString();
    lBasque = value["lBasque"].asString();
    lSpanish = value["lSpanish"].asString();
    lCatalan = value["lCatalan"].asString();
    CamerasFromJson(value);
}

void Text::Edit() {
    ImGui::Checkbox("Visible", &mVisible);
    ImGui::Checkbox("Multilanguage", &mMultiLanguage);
    // The widget writes three floats from this address, so it relies on x, y and z lying next to
    // each other.
    ImGui::ColorEdit3("Color", &mColor.x);
    ImGui::InputFloat("Size", &mScale, 0.0f, 0.0f, "%.3f");
    GraphicsManager* graphics = GraphicsManager::Instance();
    // The pointer and the name change together: drawing uses mFont, while saving uses mFontName.
    NameCombo("Font", mFontName, graphics->mFonts, [this, graphics](const std::string& name) {
        mFont = graphics->GetFont(name);
        mFontName = name;
    });
    ImGui::Separator();
    // Edited in place: a text longer than a fixed field is never cut.
    const char* const labels[kLanguageCount] = {"English/Multilanguage", "Basque", "Spanish", "Catalan"};
    for (int i = 0; i < kLanguageCount; ++i) {
        // The labels must keep the index order of GetLanguageText, or a field would edit another
        // language.
        ImGui::InputText(labels[i], &GetLanguageText(i));
        ImGui::Separator();
    }
    EditCameras();
}
