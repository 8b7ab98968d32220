#pragma once
/*
 * WaterEffect: two scrolling textures (a noise and the water itself) for
 * the "Water" shader. Loading a texture switches it to mirrored repeat and
 * linear filtering, which every other user of that texture sees too.
 */
#include "vexlorengine/graphics/Uniform.h"

#include <string>

class WaterEffect : public Uniform {
    VEXLOR_COMPONENT(WaterEffect, Uniform)
public:
    WaterEffect() = default;
    ~WaterEffect() override;

    void Initialize() override;
    void Edit() override;
    void Update() override;
    void EditorUpdate() override;
    void Awake() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void SetUniforms(GLuint program) override;

    // An unregistered name leaves the slot as it was.
    void LoadTexture(const std::string& name, GLuint& slot, std::string& slotName);

    GLuint mNoiseTexture = 0;
    GLuint mWaterTexture = 0;
    std::string mWaterName = "Water";
    std::string mNoiseName = "WNoise";
    float mWaterTime = 0.0f;
    float mNoiseTime = 0.0f;
    float mRepetitionsTexture = 4.0f;
    float mWaterVel = 0.003f;
    float mNoiseVel = 0.002f;
};
