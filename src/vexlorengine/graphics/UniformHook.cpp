/*
 * Finds the ModelRenderer beside a Uniform on the same object and sets or clears its mUniform
 * pointer; without an owner or such a renderer, both calls do nothing.
 */
#include "vexlorengine/graphics/UniformHook.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/Uniform.h"

ModelRenderer* UniformHook::FindRenderer(const Uniform* uniform) {
    if (!uniform || !uniform->mOwner) return nullptr;
    IRenderable* renderable = uniform->mOwner->GetDerivedComponent<IRenderable>();
    // The descriptors must be equal, which makes the static_cast below valid.
    if (!renderable || renderable->GetStaticType() != ModelRenderer::StaticDescriptor()) return nullptr;
    return static_cast<ModelRenderer*>(renderable);
}

void UniformHook::Hook(Uniform* uniform) {
    if (ModelRenderer* renderer = FindRenderer(uniform)) renderer->mUniform = uniform;
}

void UniformHook::Unhook(Uniform* uniform) {
    ModelRenderer* renderer = FindRenderer(uniform);
    if (renderer && renderer->mUniform == uniform) renderer->mUniform = nullptr;
}
