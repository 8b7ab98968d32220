/*
 * Gives the shadow pass its matrices from an object's transform and a light type, and ties the
 * light's settings to the level file and the inspector. For a directional light, FitShadow stores
 * a fit of the camera's view; the projection, view and texel size getters then answer from that
 * fit, so the three describe the same map. It therefore has to run before those getters in a
 * frame. Until a fit has succeeded they use a fixed box centred sideways on the object.
 */
#include "vexlorengine/graphics/Light.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/graphics/GraphicsManager.h"

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>
#include <iostream>

// Runs for a light that Initialize never registered too, so RemoveLight has to accept a pointer it
// does not hold.
Light::~Light() { GraphicsManager::Instance()->RemoveLight(this); }

void Light::Initialize() { GraphicsManager::Instance()->AddLight(this); }

namespace {
const float kUnfittedHalfSize = 300.0f;
}

glm::mat4 Light::GetLightProjection() const {
    switch (mLighType) {
    case Directional:
        if (UsesShadowFit()) return mShadowFit.mProjection;
        return glm::ortho(-kUnfittedHalfSize, kUnfittedHalfSize, -kUnfittedHalfSize, kUnfittedHalfSize,
                          ShadowFit::kNear, ShadowFit::kFar);
    case Spot:
        // The field of view is pi/2 radians (90 degrees) with aspect 1, for a square map; the cone
        // settings do not change it.
        return glm::perspective(1.5707964f, 1.0f, ShadowFit::kNear, ShadowFit::kFar);
    default:
        std::cout << "WARNING: Shadows with point not available" << std::endl;
        return glm::mat4(0.0f);
    }
}

glm::mat4 Light::GetLightView() const {
    if (!mOwner) return glm::mat4(1.0f);
    if (UsesShadowFit()) return mShadowFit.mView;
    const Transform& transform = mOwner->mTransform;
    const glm::vec3 position = transform.mWorldPosition;
    return glm::lookAt(position, position - transform.mForward, transform.mUp);
}

void Light::FitShadow(const glm::mat4& cameraView, const glm::mat4& cameraProjection, float cameraNear,
                      float cameraFar, int mapSize) {
    if (mLighType != Directional || !mOwner) return;
    const glm::vec3 along = -mOwner->mTransform.mForward;
    // The flag is only ever raised here. When Fit returns false, a light never fitted keeps the
    // fixed box, while one fitted earlier goes on using mShadowFit.
    if (mShadowFit.Fit(cameraView, cameraProjection, cameraNear, cameraFar, along, mapSize)) mShadowFitted = true;
}

// An unfitted sun spreads 600 world units over the map: with 3000 texels, each covers 600 / 3000 =
// 0.2 units. The size check also keeps the division from meeting zero.
float Light::GetShadowTexelSize(int mapSize) const {
    if (mLighType != Directional || mapSize <= 0) return 0.0f;
    return UsesShadowFit() ? mShadowFit.mTexelSize : 2.0f * kUnfittedHalfSize / static_cast<float>(mapSize);
}

glm::vec3 Light::GetWorldPosition() const { return mOwner ? mOwner->mTransform.mWorldPosition : glm::vec3(0.0f); }

glm::vec3 Light::GetForward() const { return mOwner ? mOwner->mTransform.mForward : glm::vec3(0.0f, 0.0f, 1.0f); }

void Light::ToJson(Json::Value& value) {
    value["mLighType"] = static_cast<Json::UInt>(mLighType);
    value["mFirstLight"] = mFirstLight;
    value["mActive"] = mEnabled;
    JsonWriteVec3(mAmbient, value["mAmbient"]);
    JsonWriteVec3(mDiffuse, value["mDiffuse"]);
    JsonWriteVec3(mSpecular, value["mSpecular"]);
    value["mInnerCone"] = mInnerCone;
    value["mOutterCone"] = mOutterCone;
    value["mFalloff"] = mFalloff;
    value["mConstantAtt"] = mConstantAtt;
    value["mLinearAtt"] = mLinearAtt;
    value["mQuadtraticAtt"] = mQuadtraticAtt;
}

// A missing number reads as 0 and a missing flag as false, so settings without "mLighType" give a
// point light, not the directional default.
void Light::FromJson(Json::Value& value) {
    mLighType = static_cast<int>(value["mLighType"].asUInt());
    mFirstLight = value["mFirstLight"].asBool();
    mEnabled = value["mActive"].asBool();
    JsonReadVec3(mAmbient, value["mAmbient"]);
    JsonReadVec3(mDiffuse, value["mDiffuse"]);
    JsonReadVec3(mSpecular, value["mSpecular"]);
    mInnerCone = value["mInnerCone"].asFloat();
    mOutterCone = value["mOutterCone"].asFloat();
    mFalloff = value["mFalloff"].asFloat();
    mConstantAtt = value["mConstantAtt"].asFloat();
    mLinearAtt = value["mLinearAtt"].asFloat();
    mQuadtraticAtt = value["mQuadtraticAtt"].asFloat();
}

void Light::Edit() {
    ImGui::Checkbox("mActiveLight", &mEnabled);
    // Ticking the box moves this light to the front of the manager's list; unticking clears the
    // flag but leaves the order as it is.
    if (ImGui::Checkbox("Render Shadows", &mFirstLight) && mFirstLight) {
        GraphicsManager::Instance()->MakeFrontLight(this);
    }
    const char* const types[] = {"Point", "Dir", "SpotLight"};
    // The type may come from a file, so it is checked before it indexes the three names; an
    // unknown one shows an empty label.
    const bool known = mLighType >= Point && mLighType <= Spot;
    if (ImGui::BeginCombo("Type", known ? types[mLighType] : "")) {
        for (int i = 0; i < 3; ++i) {
            if (ImGui::Selectable(types[i], mLighType == i)) mLighType = i;
        }
        ImGui::EndCombo();
    }
    ImGui::Separator();
    ImGui::ColorEdit3("Ambient", &mAmbient.x);
    ImGui::ColorEdit3("Diffuse", &mDiffuse.x);
    ImGui::ColorEdit3("Specular", &mSpecular.x);
    ImGui::Separator();
    if (mLighType == Spot) {
        // Each cone slider ends at the other's value, so dragging cannot take the inner cone past
        // the outer: from the defaults, inner runs 0 to 0.5 and outer 0.2 to 1.571.
        ImGui::SliderFloat("Inner Cone", &mInnerCone, 0.0f, mOutterCone, "%.3f");
        ImGui::SliderFloat("Outter Cone", &mOutterCone, mInnerCone, 1.571f, "%.3f");
        ImGui::SliderFloat("Falloff", &mFalloff, 1.0f, 40.0f, "%.3f");
        ImGui::Separator();
    }
    ImGui::Text("Attenuation");
    ImGui::SliderFloat("Constant", &mConstantAtt, 0.0f, 1.0f, "%.3f");
    ImGui::SliderFloat("Linear", &mLinearAtt, 0.0f, 1.0f, "%.3f");
    ImGui::SliderFloat("Quadratic", &mQuadtraticAtt, 0.0f, 1.0f, "%.3f");
}
