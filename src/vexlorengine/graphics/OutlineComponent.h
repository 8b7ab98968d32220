#pragma once
/*
 * OutlineComponent: makes sure its object has a ModelRenderer and offers an
 * outline colour and size in the inspector. The outline the first camera
 * draws comes from the model renderer's own outline settings.
 */
#include "vexlorengine/ecs/Component.h"

#include <glm/glm.hpp>

class ModelRenderer;

class OutlineComponent : public Component {
    VEXLOR_COMPONENT(OutlineComponent, Component)
public:
    OutlineComponent();
    ~OutlineComponent() override;
    OutlineComponent(const OutlineComponent&) = delete;
    OutlineComponent& operator=(const OutlineComponent&) = delete;

    void Initialize() override;
    void Edit() override;

    glm::vec3 mOutlineColor{0.0f, 0.0f, 0.0f};
    int mOutlineSize = 0;
    ModelRenderer* mModelRenderer = nullptr;
};
