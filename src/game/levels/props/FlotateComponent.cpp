/*
 * Adds a small sine-driven step to the object's world position each update, separately per axis.
 * Initialize caches the transform that Update needs, and Awake starts the clock at a random whole
 * number below 35. In the editor the same Update runs only while the shared flag is set.
 */
#include "game/levels/props/FlotateComponent.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/props/PropJson.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/GameObject.h"

#include <cmath>
#include <imgui.h>

bool FlotateComponent::sPlayFlotate = false;

namespace {
void StepField(const char* label, float& value) { ImGui::InputFloat(label, &value, 0.01f, 0.0f, "%.3f"); }
}  // namespace

void FlotateComponent::Initialize() { mTransform = &mOwner->mTransform; }

// Objects with the same settings float out of step.
void FlotateComponent::Awake() { mClock = static_cast<float>(Random::Next15() % 35); }

void FlotateComponent::Update() {
    if (!mTransform) return;
    const float dt = FrameDt();
    mClock += dt;
    glm::vec3 position = mTransform->mWorldPosition;
    // The sine is a velocity, summed over time. With range 2 and frequency 4 the swing is 2/4 =
    // 0.5 to each side of its centre, 1 unit from end to end. A frequency of 0 makes the sine 0,
    // so that axis stands still whatever its range.
    position.x += std::sin(mClock * mFreqX) * dt * mRangeX;
    position.y += std::sin(mClock * mFreqY) * dt * mRangeY;
    position.z += std::sin(mClock * mFreqZ) * dt * mRangeZ;
    // No base position is kept: each step starts from the current one, so a move made by other
    // code is carried along.
    mTransform->SetWorldPosition(position);
}

void FlotateComponent::EditorUpdate() {
    // The flag is static, so ticking it on one object sets all of them moving.
    if (sPlayFlotate) Update();
}

void FlotateComponent::Edit() {
    ImGui::Checkbox("Play flotate", &sPlayFlotate);
    StepField("Range on X", mRangeX);
    StepField("Range on Y", mRangeY);
    StepField("Range on Z", mRangeZ);
    StepField("Frequency on X", mFreqX);
    StepField("Frequency on Y", mFreqY);
    StepField("Frequency on Z", mFreqZ);
}

void FlotateComponent::ToJson(Json::Value& value) {
    // Stored files carry this key with a null value; readers skip it.
    value["FlotateComponent"] = Json::Value();
    value["mRangeX"] = mRangeX;
    value["mRangeY"] = mRangeY;
    value["mRangeZ"] = mRangeZ;
    value["mFreqX"] = mFreqX;
    value["mFreqY"] = mFreqY;
    value["mFreqZ"] = mFreqZ;
}

// The clock is not stored, since Awake draws a new one.
void FlotateComponent::FromJson(Json::Value& value) {
    const char* owner = "FlotateComponent";
    ReadEnemyFloat(value, "mRangeX", mRangeX, owner);
    ReadEnemyFloat(value, "mRangeY", mRangeY, owner);
    ReadEnemyFloat(value, "mRangeZ", mRangeZ, owner);
    ReadEnemyFloat(value, "mFreqX", mFreqX, owner);
    ReadEnemyFloat(value, "mFreqY", mFreqY, owner);
    ReadEnemyFloat(value, "mFreqZ", mFreqZ, owner);
}
