#pragma once
/*
 * Light: makes its object a point, directional or spot light with Phong
 * colours, a spot cone, falloff and attenuation. Position and direction
 * come from the object's transform.
 *
 * Every initialised light sits in the graphics manager's light list; every
 * enabled light is sent to the lighting program, and the light at the front
 * of the list casts the shadow map (even when disabled).
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/graphics/ShadowFit.h"

#include <glm/glm.hpp>

class Light : public Component {
    VEXLOR_COMPONENT(Light, Component)
public:
    enum Type : int { Point = 0, Directional = 1, Spot = 2 };

    Light() = default;
    ~Light() override;

    void Initialize() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    // Projection of the shadow pass and of "WorldToLightSpace". A point
    // light casts no shadow: it warns and gives the zero matrix. A sun
    // fitted to the camera (FitShadow) uses the fit.
    glm::mat4 GetLightProjection() const;
    // View of the shadow pass: from the object's world position toward that
    // position minus its forward axis, with its up axis (for a fitted sun,
    // the fit's view along that same direction). Identity without an owner.
    glm::mat4 GetLightView() const;
    // A sun lays its shadow map over what the camera sees, every frame
    // before the shadow pass; other lights keep their fixed projection.
    void FitShadow(const glm::mat4& cameraView, const glm::mat4& cameraProjection, float cameraNear,
                   float cameraFar, int mapSize);
    // World size of a shadow-map texel (0 when it varies: a spot light).
    float GetShadowTexelSize(int mapSize) const;
    glm::vec3 GetWorldPosition() const;
    glm::vec3 GetForward() const;

    bool mFirstLight = false;
    glm::vec3 mAmbient{0.1f, 0.1f, 0.1f};
    glm::vec3 mDiffuse{0.8f, 0.8f, 0.8f};
    glm::vec3 mSpecular{1.0f, 1.0f, 1.0f};
    int mLighType = Directional;
    float mInnerCone = 0.2f;
    float mOutterCone = 0.5f;
    float mFalloff = 0.6f;
    float mConstantAtt = 0.0f;
    float mLinearAtt = 0.0f;
    float mQuadtraticAtt = 0.0f;

private:
    bool UsesShadowFit() const { return mShadowFitted && mLighType == Directional; }

    ShadowFit mShadowFit;
    bool mShadowFitted = false;
};
