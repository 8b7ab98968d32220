/*
 * Looks a texture up by name in the graphics manager and binds it for the shader of the object's
 * ModelRenderer. FromJson and the editor's combo supply the name; Initialize hooks the component
 * and resolves it.
 */
#include "vexlorengine/graphics/TextureComponent.h"

#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/NameCombo.h"
#include "vexlorengine/graphics/ShaderProgram.h"
#include "vexlorengine/graphics/Texture.h"
#include "vexlorengine/graphics/UniformHook.h"

TextureComponent::~TextureComponent() { UniformHook::Unhook(this); }

void TextureComponent::Initialize() {
    UniformHook::Hook(this);
    SetTexture(mTexName);
}

void TextureComponent::SetTexture(const std::string& name) {
    mTexture = GraphicsManager::Instance()->GetTexture(name);
    // Kept even when the lookup failed, so ToJson writes the name back unchanged.
    mTexName = name;
}

void TextureComponent::SetUniforms(GLuint program) {
    // Without a texture, unit 0 and the sampler stay as they were.
    if (!mTexture) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mTexture->mId);
    ShaderProgram::SetInt(program, "Tex", 0);
}

void TextureComponent::ToJson(Json::Value& value) { value["mTexName"] = mTexName; }

void TextureComponent::FromJson(Json::Value& value) { mTexName = value["mTexName"].asString(); }

void TextureComponent::Edit() {
    NameCombo("Texture", mTexName, GraphicsManager::Instance()->mTextures,
              [this](const std::string& name) { SetTexture(name); });
}
