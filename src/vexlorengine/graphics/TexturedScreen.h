#pragma once
#include "vexlorengine/graphics/Effect.h"
#include "vexlorengine/graphics/Texture.h"

#include <memory>

// The death screen: a picture on unit 1 ("ScreenTexture") faded in by Timer.
class TexturedScreen : public Effect {
public:
    TexturedScreen(const std::string& vertexPath, const std::string& fragmentPath);

    void Apply() override;
    void Release() override;

    std::unique_ptr<Texture> mScreen;
    float Timer = 0.0f;   // death animation progress, driven by the vehicle
};
