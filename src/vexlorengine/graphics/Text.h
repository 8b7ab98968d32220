#pragma once
/*
 * Text: one line of characters from a registered font, drawn as one
 * textured quad per character in its object's space (the quads are laid
 * out again only when the text, its font or its scale change): it starts at
 * the object's origin and runs along its local x axis with the baseline at
 * y = 0. Texts are always blended, so they are drawn after the opaque
 * renderables of their camera (usually the HUD's orthographic camera).
 *
 * A text keeps four translations (English, Basque, Spanish, Catalan) of any
 * length and shows the one of mLanguage, or the first when mMultiLanguage
 * is set.
 */
#include "vexlorengine/graphics/IRenderable.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

class Font;

class Text : public IRenderable {
    VEXLOR_COMPONENT(Text, IRenderable)
public:
    static constexpr int kLanguageCount = 4;

    // Six vertices (x, y, z, u, v) of one character and its glyph bitmap.
    struct GlyphQuad {
        std::array<float, 30> mVertices;
        GLuint mTexture = 0;
    };

    Text();
    ~Text() override;

    void Initialize() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Render(GLuint program = 0) override;
    GLuint GetShader() override { return mProgram; }

    const std::string& GetShownText() const;
    // Glyph scale: the object's local x scale times mScale, so the object's
    // scale applies twice (here and in "LocalToWorld").
    float GetGlyphScale() const;
    std::string& GetLanguageText(int index);

    // Lays a text out with glyph scale s. A character the font lacks prints
    // its line and takes no room.
    static std::vector<GlyphQuad> BuildQuads(const Font* font, const std::string& text, float s);

    float mScale = 0.0f;
    GLuint mProgram = 0;
    int mLanguage = 0;
    GLuint mVertexArray = 0;
    GLuint mVertexBuffer = 0;
    std::string mFontName;
    Font* mFont = nullptr;
    glm::vec3 mColor{0.0f, 0.0f, 0.0f};
    bool mMultiLanguage = true;
    std::string lEnglish;
    std::string lBasque;
    std::string lSpanish;
    std::string lCatalan;

private:
    // The quad buffer is made at the first draw, so a text can be built and
    // read without a GL context.
    void CreateBuffers();
    // Lays the shown text out into the buffer when it differs from what the
    // buffer holds: the layout and the upload are then paid when the text
    // changes, not for every character of every frame.
    void UpdateQuads();

    std::string mLaidOutText;
    const Font* mLaidOutFont = nullptr;
    float mLaidOutScale = 0.0f;
    bool mLaidOut = false;
    // The glyph bitmap of each quad in the buffer, in order.
    std::vector<GLuint> mQuadTextures;
};
