/*
 * Draws one model of the graphics manager with one shader program, and tells the callers which of
 * its draws can count as opaque. The stored names are the lasting state: they are saved, loaded
 * and edited as text, and SetModel and SetShader turn them into the model pointer and program id
 * that Render, IsOpaque and Bounds work from. After FromJson, Initialize has to run before those
 * results match the loaded names. Render has two paths: a caller's program gets the transform
 * alone, while the renderer's own program also gets colours.
 */
#include "vexlorengine/graphics/ModelRenderer.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/graphics/Camera.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/graphics/Model.h"
#include "vexlorengine/graphics/NameCombo.h"
#include "vexlorengine/graphics/PlaneColor.h"
#include "vexlorengine/graphics/ShaderProgram.h"
#include "vexlorengine/graphics/Uniform.h"

namespace {
const char* const kDefaultModel = "Sphere";
const char* const kDefaultShader = "Phong";
} // namespace

ModelRenderer::~ModelRenderer() = default;

void ModelRenderer::Initialize() {
    // Each setter is handed the very member it assigns. That works because the conditional builds
    // a new string first, and it lets an empty name become the default here.
    SetModel(mModelName);
    SetShader(mShaderName);
    mUniform = mOwner ? mOwner->GetDerivedComponent<Uniform>() : nullptr;
    if (GraphicsManager::Instance()->mLevelLoaded) AddToCameras();
}

void ModelRenderer::SetModel(const std::string& name) {
    mModelName = name.empty() ? kDefaultModel : name;
    // The lookup uses the member, not the argument, so an empty argument finds "Sphere".
    mModel = GraphicsManager::Instance()->GetModel(mModelName);
}

void ModelRenderer::SetShader(const std::string& name) {
    mShaderName = name.empty() ? kDefaultShader : name;
    mProgram = GraphicsManager::Instance()->GetShader(mShaderName);
}

void ModelRenderer::Render(GLuint program) {
    if (!mOwner) return;
    const glm::mat4& model = mOwner->mTransform.mModel;
    if (program != 0) {
        // A pass with its own program, such as the outline, takes only the transform and the
        // geometry; Draw without an argument leaves the material uniforms alone.
        ShaderProgram::SetMat4(program, "LocalToWorld", model);
        if (mModel) mModel->Draw();
        return;
    }
    ShaderProgram::SetMat4(mProgram, "LocalToWorld", model);
    if (mMaterialFromLoad) {
        // The supplier goes first, so where both set the same uniform, the mesh's own material,
        // bound inside Draw, has the last word.
        if (mUniform) mUniform->SetUniforms(mProgram);
        if (mModel) mModel->Draw(mProgram);
        return;
    }
    // Set before the supplier runs, so a supplier that writes this uniform itself still wins.
    ShaderProgram::SetInt(mProgram, "material.typeOfMaterial", 0);
    if (mUniform) {
        mUniform->SetUniforms(mProgram);
    } else {
        // The program keeps the uniforms of the previous draw: without a
        // material of its own the object took another object's colours.
        DefaultMaterial().SetUniforms(mProgram);
    }
    if (mModel) mModel->Draw();
}

Material& ModelRenderer::DefaultMaterial() {
    // Never destroyed: it outlives every renderer, and no hook ever sees it.
    static Material* sDefault = new Material();
    return *sDefault;
}

bool ModelRenderer::IsOpaque() const {
    if (mBlendActive || !mModel || mProgram == 0) return false;
    GraphicsManager* graphics = GraphicsManager::Instance();
    if (mProgram == graphics->mPhongProgram) {
        if (mMaterialFromLoad) return !mModel->HasTextures();
        // The cast gives null both without a supplier and with one that is no Material; either way
        // no diffuse texture is found and the answer is true.
        const auto* material = dynamic_cast<const Material*>(mUniform);
        return material == nullptr || material->mDiffuseTex.empty();
    }
    if (mProgram == graphics->mPlaneColorProgram) {
        const auto* plane = dynamic_cast<const PlaneColor*>(mUniform);
        // Alpha 1.0 passes and 0.5 does not; without a PlaneColor the colour is unknown here, so
        // the answer is false.
        return plane != nullptr && plane->mColor.a >= 1.0f;
    }
    return false;
}

bool ModelRenderer::Bounds(glm::vec3& min, glm::vec3& max, glm::mat4& localToWorld) const {
    // The box stays in model space; localToWorld is written only on success, so callers must check
    // the result before using it.
    if (!mOwner || !mModel || !mModel->Bounds(min, max)) return false;
    localToWorld = mOwner->mTransform.mModel;
    return true;
}

void ModelRenderer::RenderOutline(GLuint program) {
    ShaderProgram::SetVec3(program, "OutlineColor", mOutlineActive ? mOutlineColor : glm::vec3(0.0f));
    Render(program);
}

void ModelRenderer::EnableBlend() {
    mBlendActive = true;
    // A camera whose owner id is in mCameras is passed over; the others get this renderable moved
    // to the back.
    for (Camera* camera : GraphicsManager::Instance()->mCameraList) {
        if (!mCameras.count(camera->GetOwnerId())) camera->MoveRenderableToBack(this);
    }
}

void ModelRenderer::ToJson(Json::Value& value) {
    value["mBlendActive"] = mBlendActive;
    value["mShaderName"] = mShaderName;
    value["mModelName"] = mModelName;
    value["mMaterialFromLoad"] = mMaterialFromLoad;
    value["mVisible"] = mVisible;
    value["mOutlineActive"] = mOutlineActive;
    if (mOutlineActive) JsonWriteVec3(mOutlineColor, value["mOutlineColor"]);
    CamerasToJson(value);
}

void ModelRenderer::FromJson(Json::Value& value) {
    // A missing key reads as null, which gives false or an empty name, and Initialize later turns
    // an empty name into the default.
    mBlendActive = value["mBlendActive"].asBool();
    mShaderName = value["mShaderName"].asString();
    mModelName = value["mModelName"].asString();
    mMaterialFromLoad = value["mMaterialFromLoad"].asBool();
    mVisible = value["mVisible"].asBool();
    mOutlineActive = value["mOutlineActive"].asBool();
    // The flag must be read first, since ToJson writes the colour only for an active outline.
    if (mOutlineActive) JsonReadVec3(mOutlineColor, value["mOutlineColor"]);
    CamerasFromJson(value);
}

void ModelRenderer::Edit() {
    ImGui::Checkbox("Visible", &mVisible);
    ImGui::Checkbox("Blend", &mBlendActive);
    ImGui::Checkbox("Outline", &mOutlineActive);
    // ColorEdit3 writes three floats from this address, relying on x, y and z lying next to each
    // other.
    if (mOutlineActive) ImGui::ColorEdit3("Outline Color", &mOutlineColor.x);
    ImGui::Checkbox("Use Loaded Material", &mMaterialFromLoad);
    GraphicsManager* graphics = GraphicsManager::Instance();
    NameCombo("Model", mModelName, graphics->mModels, [this](const std::string& name) { SetModel(name); });
    NameCombo("Shader", mShaderName, graphics->mShaders, [this](const std::string& name) { SetShader(name); });
    EditCameras();
}
