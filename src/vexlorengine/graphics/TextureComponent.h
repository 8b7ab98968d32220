#pragma once
/*
 * TextureComponent: one texture on unit 0 ("Tex") for shaders with a
 * single sampler, drawn by its object's ModelRenderer.
 */
#include "vexlorengine/graphics/Uniform.h"

#include <string>

class Texture;

class TextureComponent : public Uniform {
    VEXLOR_COMPONENT(TextureComponent, Uniform)
public:
    TextureComponent() = default;
    ~TextureComponent() override;

    void Initialize() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void SetUniforms(GLuint program) override;

    // An unregistered name (the empty one too) warns and leaves no texture.
    void SetTexture(const std::string& name);

    Texture* mTexture = nullptr;
    std::string mTexName;
};
