#pragma once
#include "vexlorengine/graphics/Effect.h"
#include "vexlorengine/graphics/Texture.h"

#include <memory>

// Green image with a scrolling noise texture on unit 1 ("Noise").
class NightVision : public Effect {
public:
    NightVision(const std::string& vertexPath, const std::string& fragmentPath);

    void Apply() override;
    void Release() override;

    std::unique_ptr<Texture> mNoise;
};
