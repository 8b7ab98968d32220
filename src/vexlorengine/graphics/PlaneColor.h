#pragma once
/*
 * PlaneColor: one flat RGBA colour ("color") for the "PlaneColor" shader
 * of its object's ModelRenderer.
 */
#include "vexlorengine/graphics/Uniform.h"

#include <glm/glm.hpp>

class PlaneColor : public Uniform {
    VEXLOR_COMPONENT(PlaneColor, Uniform)
public:
    PlaneColor() = default;
    ~PlaneColor() override;

    void Initialize() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void SetUniforms(GLuint program) override;

    glm::vec4 mColor{0.0f, 0.0f, 0.0f, 0.0f};
};
