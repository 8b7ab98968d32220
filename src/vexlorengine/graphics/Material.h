#pragma once
/*
 * Material: Phong colours and an optional diffuse texture for the
 * ModelRenderer of its object. With a texture name set the shader samples
 * "material.diffuseTex0" on unit 1 instead of "material.diffuse".
 */
#include "vexlorengine/graphics/Uniform.h"

#include <glm/glm.hpp>

#include <string>

class Texture;

class Material : public Uniform {
    VEXLOR_COMPONENT(Material, Uniform)
public:
    Material() = default;
    ~Material() override;

    void Initialize() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void SetUniforms(GLuint program) override;

    // Null or an empty name clears the texture and its name.
    void SetDiffuseTexture(const char* name);

    std::string mDiffuseTex;
    Texture* mDiffuseTexture = nullptr;
    glm::vec3 mAmbient{0.4f, 0.0f, 0.0f};
    glm::vec3 mDiffuse{0.8f, 0.0f, 0.0f};
    glm::vec3 mSpecular{1.0f, 1.0f, 1.0f};
    float mShininess = 4.0f;
};
