/*
 * Renders through an off-screen colour texture with a depth-stencil buffer, and keeps one effect
 * object per slot of a table to show that texture. Intialize needs a current GL context and comes
 * first, because it creates the target, fetches the quad and fills the table. The chosen index can
 * change through SetEffect, FromJson or a direct write to mActualEffect, so ApplyCurrentEffect
 * checks it again before using it as a table index.
 */
#include "vexlorengine/graphics/PostProcessing.h"

#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/Model.h"
#include "vexlorengine/graphics/NightVision.h"
#include "vexlorengine/graphics/TexturedScreen.h"
#include "vexlorengine/graphics/TubeTV.h"

#include <cstdlib>
#include <iostream>

namespace {
// Indexed by PostEffect, so the order must follow the enum: index 3 gives "Death Screen".
const char* const kLabels[kPostEffectCount] = {"No Effect", "Night Vision", "Outline", "Death Screen", "TubeTV"};
const std::string kEffects = "assets/Shaders/Effects/";

// Guards both kLabels and mEffects. The value 5 is kKeepEffect but also kPostEffectCount, so it
// fails this test.
bool IsEffect(int index) {
    return index >= 0 && index < kPostEffectCount;
}
}  // namespace

PostProcessing* PostProcessing::Instance() {
    static PostProcessing sInstance;
    return &sInstance;
}

const char* PostProcessing::EffectLabel(int index) {
    return IsEffect(index) ? kLabels[index] : "";
}

void PostProcessing::Intialize() {
    const WindowSettings* window = WindowSettings::Instance();
    glGenFramebuffers(1, &mFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glGenTextures(1, &mColorTexture);
    glGenRenderbuffers(1, &mDepthStencil);
    // Gives the texture and the renderbuffer their storage, so both names must be generated before
    // this call.
    Resize(window->mWidth, window->mHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    // The attachments refer to the objects, not to their storage, so a later Resize needs no new
    // attachment.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mColorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepthStencil);
    // An incomplete target is not fatal: GraphicsManager falls back to a size that works.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    mQuad = GraphicsManager::Instance()->GetModel("Quad");

    // The types put in slots 1, 3 and 4 must stay in step with the static_casts in the getters
    // below, which do no check of their own.
    mEffects[NoEffect] = std::make_unique<Effect>(kEffects + "Texture.vert", kEffects + "Texture.frag");
    mEffects[OutlineEffect] = std::make_unique<Effect>(kEffects + "DrawWB.vert", kEffects + "DrawWB.frag");
    mEffects[NightVisionEffect] =
        std::make_unique<NightVision>(kEffects + "NightVision.vert", kEffects + "NightVision.frag");
    mEffects[DeathScreen] =
        std::make_unique<TexturedScreen>(kEffects + "TexturedScreen.vert", kEffects + "TexturedScreen.frag");
    mEffects[TubeTVEffect] = std::make_unique<TubeTV>(kEffects + "TubeTV.vert", kEffects + "TubeTV.frag");
}

bool PostProcessing::CopiesStraight(int width, int height) const {
    return mActualEffect == NoEffect && mTargetWidth == width && mTargetHeight == height;
}

void PostProcessing::Resize(int width, int height) {
    mTargetWidth = width;
    mTargetHeight = height;
    glBindTexture(GL_TEXTURE_2D, mColorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only level 0 defined the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

void PostProcessing::SetEffect(int index) {
    // Has to come before the range test, which would refuse 5 with a warning.
    if (index == kKeepEffect) return;
    if (!IsEffect(index)) {
        std::cout << "Warning: There is no post-processing effect " << index << "; keeping "
                  << EffectLabel(mActualEffect) << std::endl;
        return;
    }
    mActualEffect = index;
    mLastGoodEffect = index;
}

void PostProcessing::ApplyCurrentEffect() {
    // Game code may write mActualEffect directly; a value that names no
    // effect must never index past the table.
    if (!IsEffect(mActualEffect)) {
        std::cout << "Warning: There is no post-processing effect " << mActualEffect << "; keeping "
                  << EffectLabel(mLastGoodEffect) << std::endl;
        // Storing the fallback makes the warning appear once per bad write. With 9 written and 2
        // last good, this call draws effect 2 and the next one finds 2.
        mActualEffect = mLastGoodEffect;
    }
    // A valid index written directly becomes the new fallback here, as it never went through
    // SetEffect.
    mLastGoodEffect = mActualEffect;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mColorTexture);
    if (mEffects[mActualEffect]) mEffects[mActualEffect]->Apply();
}

void PostProcessing::DrawQuad() {
    if (mQuad != nullptr) mQuad->Draw();
}

Effect* PostProcessing::GetEffect(int index) {
    return IsEffect(index) ? mEffects[index].get() : nullptr;
}

// Null until Intialize has filled the slot, since casting a null pointer gives null.
NightVision* PostProcessing::GetNightVision() {
    return static_cast<NightVision*>(mEffects[NightVisionEffect].get());
}

TexturedScreen* PostProcessing::GetTexturedScreen() {
    return static_cast<TexturedScreen*>(mEffects[DeathScreen].get());
}

TubeTV* PostProcessing::GetTubeTV() {
    return static_cast<TubeTV*>(mEffects[TubeTVEffect].get());
}

void PostProcessing::FromJson(const Json::Value& levelSettings) {
    const Json::Value& value = levelSettings["mActualEffect"];
    // A missing key reads as 0 (no effect); a value of the wrong type is
    // refused rather than read as 0.
    if (value.isNull()) {
        SetEffect(NoEffect);
    } else if (value.isInt()) {
        SetEffect(value.asInt());
    } else if (value.isUInt()) {
        // isInt has already taken whatever fits an int, so only values above 2147483647 arrive
        // here, such as 3000000000, on which asInt would throw.
        SetEffect(-1);   // too large for any effect: warns and keeps the current one
    } else {
        std::cout << "Warning: \"mActualEffect\" is not a number; keeping " << EffectLabel(mActualEffect)
                  << std::endl;
    }
}

void PostProcessing::ToJson(Json::Value& levelSettings) const {
    // A bad value written directly is replaced by the last good index, so the saved number is
    // within 0 to 4.
    levelSettings["mActualEffect"] = static_cast<Json::UInt>(IsEffect(mActualEffect) ? mActualEffect : mLastGoodEffect);
}
