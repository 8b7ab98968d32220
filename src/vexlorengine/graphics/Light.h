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
    // light casts no shadow: it warns and gives the zero matrix.
    glm::mat4 GetLightProjection() const;
    // View of the shadow pass: from the object's world position toward that
    // position minus its forward axis, with its up axis. Identity without
    // an owner.
    glm::mat4 GetLightView() const;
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
};
