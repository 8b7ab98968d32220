#pragma once
/*
 * PostProcessing: the off-screen target every camera draws into and the five
 * full-screen effects that copy it to the window at the end of the frame.
 * The level file picks the effect ("mActualEffect", 5 keeps the current one),
 * the editor and game code change it.
 */
#include "vexlorengine/graphics/Effect.h"

#include <GL/glew.h>
#include <json/json.h>

#include <memory>

class Model;
class NightVision;
class TexturedScreen;
class TubeTV;

enum PostEffect : int {
    NoEffect = 0,
    NightVisionEffect = 1,
    OutlineEffect = 2,
    DeathScreen = 3,
    TubeTVEffect = 4,
    kPostEffectCount = 5
};

class PostProcessing {
public:
    // The level-file value that keeps the effect of the previous level.
    static constexpr int kKeepEffect = 5;

    static PostProcessing* Instance();
    static const char* EffectLabel(int index);

    // Makes the target at the configured window size and builds the effects.
    // An incomplete target ends the program with -1.
    void Intialize();
    void Resize(int width, int height);
    // True when the current effect is none and the target has the window's
    // size: the picture can then be copied to the window as it is.
    bool CopiesStraight(int width, int height) const;

    // Selects an effect; kKeepEffect changes nothing, any other value outside
    // 0..4 prints a warning and keeps the current effect.
    void SetEffect(int index);
    // Binds the target's colour texture on unit 0 and applies the current
    // effect (an out-of-range mActualEffect falls back to the last good one).
    void ApplyCurrentEffect();
    // Draws the full-screen quad.
    void DrawQuad();

    Effect* GetEffect(int index);
    NightVision* GetNightVision();
    TexturedScreen* GetTexturedScreen();
    TubeTV* GetTubeTV();

    // The "mActualEffect" key of the level settings.
    void FromJson(const Json::Value& levelSettings);
    void ToJson(Json::Value& levelSettings) const;

    int mActualEffect = NightVisionEffect;
    GLuint mFramebuffer = 0;
    int mTargetWidth = 0;
    int mTargetHeight = 0;
    GLuint mColorTexture = 0;
    GLuint mDepthStencil = 0;
    Model* mQuad = nullptr;
    std::unique_ptr<Effect> mEffects[kPostEffectCount];

private:
    int mLastGoodEffect = NightVisionEffect;
};
