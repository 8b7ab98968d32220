/*
 * Sends the Phong colours and the optional diffuse texture to a program's "material.*" uniforms,
 * and moves them to and from JSON and the inspector. Of the texture, FromJson stores only the
 * name; Initialize turns it into a pointer through SetDiffuseTexture, so loading has to come
 * first. Initialize also hooks the material into UniformHook, and the destructor unhooks it.
 */
#include "vexlorengine/graphics/Material.h"

#include "vexlorengine/ecs/JsonVector.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/NameCombo.h"
#include "vexlorengine/graphics/ShaderProgram.h"
#include "vexlorengine/graphics/Texture.h"
#include "vexlorengine/graphics/UniformHook.h"

Material::~Material() { UniformHook::Unhook(this); }

void Material::Initialize() {
    UniformHook::Hook(this);
    // A copy: SetDiffuseTexture may clear the member it is given.
    const std::string name = mDiffuseTex;
    SetDiffuseTexture(name.c_str());
}

void Material::SetDiffuseTexture(const char* name) {
    if (!name || name[0] == '\0') {
        mDiffuseTexture = nullptr;
        mDiffuseTex.clear();
        return;
    }
    mDiffuseTexture = GraphicsManager::Instance()->GetTexture(name);
    // The name is kept whatever the lookup gives, so ToJson still writes it when there is no
    // texture object.
    mDiffuseTex = name;
}

void Material::SetUniforms(GLuint program) {
    glUseProgram(program);
    ShaderProgram::SetVec3(program, "material.ambient", mAmbient);
    if (!mDiffuseTex.empty()) {
        ShaderProgram::SetInt(program, "material.typeOfMaterial", 1);
        glActiveTexture(GL_TEXTURE1);
        if (mDiffuseTexture) {
            // The sampler takes the unit number, 1 for GL_TEXTURE1, not the texture's id.
            ShaderProgram::SetInt(program, "material.diffuseTex0", 1);
            glBindTexture(GL_TEXTURE_2D, mDiffuseTexture->mId);
        }
    } else {
        ShaderProgram::SetVec3(program, "material.diffuse", mDiffuse);
    }
    ShaderProgram::SetVec3(program, "material.specular", mSpecular);
    ShaderProgram::SetFloat(program, "material.shininess", mShininess);
    // Later draws expect unit 0 to be the active one.
    glActiveTexture(GL_TEXTURE0);
}

void Material::ToJson(Json::Value& value) {
    JsonWriteVec3(mAmbient, value["mAmbient"]);
    JsonWriteVec3(mDiffuse, value["mDiffuse"]);
    JsonWriteVec3(mSpecular, value["mSpecular"]);
    value["mShininess"] = mShininess;
    value["mDiffuseTex"] = mDiffuseTex;
}

void Material::FromJson(Json::Value& value) {
    JsonReadVec3(mAmbient, value["mAmbient"]);
    JsonReadVec3(mDiffuse, value["mDiffuse"]);
    JsonReadVec3(mSpecular, value["mSpecular"]);
    // A missing "mShininess" reads as 0, not the default 4; a missing "mDiffuseTex" reads as an
    // empty name, which means no texture.
    mShininess = value["mShininess"].asFloat();
    mDiffuseTex = value["mDiffuseTex"].asString();
}

void Material::Edit() {
    ImGui::ColorEdit3("Ambient", &mAmbient.x);
    // A pick goes through SetDiffuseTexture so that the name and the pointer change together.
    NameCombo("Diffuse Texture", mDiffuseTex, GraphicsManager::Instance()->mTextures,
              [this](const std::string& name) { SetDiffuseTexture(name.c_str()); });
    ImGui::SameLine();
    if (ImGui::Button("Clear Diffuse Texture")) SetDiffuseTexture(nullptr);
    ImGui::ColorEdit3("Diffuse", &mDiffuse.x);
    ImGui::ColorEdit3("Specular", &mSpecular.x);
    ImGui::SliderFloat("Shinnines", &mShininess, 0.1f, 100.0f, "%.3f");
}
