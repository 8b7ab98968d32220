/*
 * Scrolls two textures by keeping a running time for each and passing both times, the textures and
 * a repeat count to the shader. Initialize hooks the component and turns the two names into GL
 * ids; Update advances the times, in the editor as well; SetUniforms binds and sends everything.
 * FromJson only stores names and numbers, so Initialize has to follow it for the textures to
 * change.
 */
#include "vexlorengine/graphics/WaterEffect.h"

#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/NameCombo.h"
#include "vexlorengine/graphics/ShaderProgram.h"
#include "vexlorengine/graphics/Texture.h"
#include "vexlorengine/graphics/UniformHook.h"

WaterEffect::~WaterEffect() { UniformHook::Unhook(this); }

void WaterEffect::Initialize() {
    UniformHook::Hook(this);
    // Copies: a successful load writes the name back into its member.
    const std::string noise = mNoiseName;
    const std::string water = mWaterName;
    LoadTexture(noise, mNoiseTexture, mNoiseName);
    LoadTexture(water, mWaterTexture, mWaterName);
}

void WaterEffect::LoadTexture(const std::string& name, GLuint& slot, std::string& slotName) {
    Texture* texture = GraphicsManager::Instance()->GetTexture(name);
    if (!texture) return;
    slot = texture->mId;
    slotName = name;
    // Binding comes first because glTexParameteri acts on the texture bound to the active unit;
    // the binding stays in place afterwards.
    glBindTexture(GL_TEXTURE_2D, slot);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_MIRRORED_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void WaterEffect::Update() {
    const float dt = FrameRateController::Instance()->mDt;
    // With the default velocity of 0.003, a dt of 0.5 moves the water time on by 0.0015.
    mWaterTime += dt * mWaterVel;
    mNoiseTime += dt * mNoiseVel;
}

void WaterEffect::EditorUpdate() { Update(); }

// A new play starts the water scroll again; the noise keeps running.
void WaterEffect::Awake() { mWaterTime = 0.0f; }

void WaterEffect::SetUniforms(GLuint program) {
    glActiveTexture(GL_TEXTURE0);
    // A slot that was never loaded holds 0, which binds GL's default texture instead of leaving an
    // earlier picture on the unit.
    glBindTexture(GL_TEXTURE_2D, mNoiseTexture);
    ShaderProgram::SetInt(program, "Noise", 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mWaterTexture);
    ShaderProgram::SetInt(program, "Water", 1);
    ShaderProgram::SetFloat(program, "Time", mWaterTime);
    ShaderProgram::SetFloat(program, "TimeNoise", mNoiseTime);
    ShaderProgram::SetFloat(program, "Repeat", mRepetitionsTexture);
    // Later draws expect unit 0 to be the active one.
    glActiveTexture(GL_TEXTURE0);
}

void WaterEffect::ToJson(Json::Value& value) {
    value["mWaterName"] = mWaterName;
    value["mNoiseName"] = mNoiseName;
    value["mWaterVel"] = mWaterVel;
    value["mNoiseVel"] = mNoiseVel;
    value["mRepetitionsTexture"] = mRepetitionsTexture;
}

void WaterEffect::FromJson(Json::Value& value) {
    // jsoncpp reads a missing member as an empty string or 0, so an incomplete file replaces the
    // defaults from the header.
    mWaterName = value["mWaterName"].asString();
    mNoiseName = value["mNoiseName"].asString();
    mWaterVel = value["mWaterVel"].asFloat();
    mNoiseVel = value["mNoiseVel"].asFloat();
    mRepetitionsTexture = value["mRepetitionsTexture"].asFloat();
}

void WaterEffect::Edit() {
    const auto& textures = GraphicsManager::Instance()->mTextures;
    NameCombo("Water", mWaterName, textures,
              [this](const std::string& name) { LoadTexture(name, mWaterTexture, mWaterName); });
    NameCombo("Noise", mNoiseName, textures,
              [this](const std::string& name) { LoadTexture(name, mNoiseTexture, mNoiseName); });
    // Equal limits leave the drag unbounded, so a negative velocity is possible and makes the time
    // run backwards.
    ImGui::DragFloat("Water Velocity", &mWaterVel, 1.0f, 0.0f, 0.0f, "%.3f");
    ImGui::DragFloat("Noise Velocity", &mNoiseVel, 1.0f, 0.0f, 0.0f, "%.3f");
    ImGui::DragFloat("Texture Repetition", &mRepetitionsTexture, 1.0f, 0.0f, 0.0f, "%.3f");
}
