/*
 * Extends Effect with a picture of its own, loaded at construction, which Apply binds and Release
 * unloads after the base class has done its part.
 */
#include "vexlorengine/graphics/TexturedScreen.h"

#include "vexlorengine/graphics/ShaderProgram.h"

TexturedScreen::TexturedScreen(const std::string& vertexPath, const std::string& fragmentPath)
    : Effect(vertexPath, fragmentPath),
      mScreen(std::make_unique<Texture>("assets/Textures/DeadScreen.png", GL_CLAMP_TO_EDGE)) {}

void TexturedScreen::Apply() {
    Effect::Apply();
    glActiveTexture(GL_TEXTURE1);
    ShaderProgram::SetInt(mProgram, "ScreenTexture", 1);
    ShaderProgram::SetFloat(mProgram, "Timer", Timer);
    // Unit 1 is still active here, so unit 0 keeps its binding.
    glBindTexture(GL_TEXTURE_2D, mScreen->mId);
    glActiveTexture(GL_TEXTURE0);
}

void TexturedScreen::Release() {
    Effect::Release();
    mScreen->Unload();
}
