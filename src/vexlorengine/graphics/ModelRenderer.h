#pragma once
/*
 * ModelRenderer: draws a registered model with a registered shader,
 * optionally with the materials stored in the model file and with an
 * outline (main camera only). Before each scene draw it hands its program
 * to the object's Uniform supplier (Material, PlaneColor, ...), if any.
 *
 * Unregistered names fall back to "Sphere" and "Phong" after the graphics
 * manager's warning.
 */
#include "vexlorengine/graphics/IRenderable.h"

#include <glm/glm.hpp>

#include <string>

class Model;
class Uniform;

class Material;

class ModelRenderer : public IRenderable {
    VEXLOR_COMPONENT(ModelRenderer, IRenderable)
public:
    ModelRenderer() = default;
    ~ModelRenderer() override;

    void Initialize() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Render(GLuint program = 0) override;
    void RenderOutline(GLuint program) override;
    bool IsOutlined() const override { return mOutlineActive; }
    // Unblended, with the lit program and no texture (whose alpha it would
    // draw), or with the flat one in a colour of full alpha.
    bool IsOpaque() const override;
    bool Bounds(glm::vec3& min, glm::vec3& max, glm::mat4& localToWorld) const override;
    GLuint GetShader() override { return mProgram; }

    void SetModel(const std::string& name);
    void SetShader(const std::string& name);
    // Switches blending on and moves the renderable to the back of every
    // camera that draws it.
    void EnableBlend();

    Model* GetModel() const { return mModel; }
    // The colours an object without a Material is drawn with.
    static Material& DefaultMaterial();

    bool mMaterialFromLoad = false;
    GLuint mProgram = 0;
    Model* mModel = nullptr;
    Uniform* mUniform = nullptr;
    std::string mModelName;
    std::string mShaderName;
    bool mOutlineActive = false;
    glm::vec3 mOutlineColor{0.0f, 0.0f, 0.0f};
};
