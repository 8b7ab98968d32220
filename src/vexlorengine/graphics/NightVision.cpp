/*
 * Adds a repeating noise texture to the base effect, owned here and unloaded on release.
 */
#include "vexlorengine/graphics/NightVision.h"

#include "vexlorengine/graphics/ShaderProgram.h"

NightVision::NightVision(const std::string& vertexPath, const std::string& fragmentPath)
    : Effect(vertexPath, fragmentPath),
      mNoise(std::make_unique<Texture>("assets/Textures/Noises/Noise.png", GL_REPEAT)) {}

void NightVision::Apply() {
    Effect::Apply();
    glActiveTexture(GL_TEXTURE1);
    ShaderProgram::SetInt(mProgram, "Noise", 1);
    glBindTexture(GL_TEXTURE_2D, mNoise->mId);
    // Unit 0 is made active again so that later texture binds do not replace the noise.
    glActiveTexture(GL_TEXTURE0);
}

void NightVision::Release() {
    Effect::Release();
    mNoise->Unload();
}
