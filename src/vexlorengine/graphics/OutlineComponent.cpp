/*
 * Registers itself with the graphics manager for its own lifetime, and on Initialize asks its
 * owner for a model renderer, keeping the returned pointer.
 */
#include "vexlorengine/graphics/OutlineComponent.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/ModelRenderer.h"

#include <imgui.h>

OutlineComponent::OutlineComponent() {
    GraphicsManager::Instance()->AddOutlineComponent(this);
}

OutlineComponent::~OutlineComponent() {
    GraphicsManager::Instance()->RemoveOutlineComponent(this);
}

void OutlineComponent::Initialize() {
    // Without an owner mModelRenderer keeps its value, null by default.
    if (mOwner != nullptr) mModelRenderer = mOwner->AddComponent<ModelRenderer>();
}

void OutlineComponent::Edit() {
    ImGui::ColorEdit3("Outline Color", &mOutlineColor.x);
    ImGui::InputInt("Outline Size", &mOutlineSize, 1, 100);
}
