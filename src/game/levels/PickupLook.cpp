/*
 * Gives a taken pick-up its look, ends its collisions and supplies random fractions.
 */
#include "game/levels/PickupLook.h"

#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Material.h"
#include "vexlorengine/graphics/ModelRenderer.h"
#include "vexlorengine/graphics/PlaneColor.h"
#include "vexlorengine/physics/Collider.h"

namespace PickupLook {

void SwitchOffCollider(Collider* collider) {
    if (!collider) return;
    collider->mEnabled = false;
    collider->ClearContacts();
}

// The object must exist, but a missing model is allowed: the Material is then still replaced by
// the PlaneColor.
void ApplyTakenLook(GameObject* object, bool hideModel) {
    object->RemoveComponent<Material>();
    PlaneColor* color = object->AddComponent<PlaneColor>();
    color->mColor = glm::vec4(0.4f, 0.4f, 0.4f, 0.5f);
    if (ModelRenderer* model = object->GetComponent<ModelRenderer>()) {
        if (hideModel) {
            model->mVisible = false;
            // A hidden model needs neither blending nor the shader, though the PlaneColor has been
            // added by now.
            return;
        }
        model->EnableBlend();
        model->SetShader("PlaneColor");
    }
}

// Both ends are included: a draw of 32767 gives exactly 1.
float Unit() { return static_cast<float>(Random::Next15()) / 32767.0f; }

}  // namespace PickupLook
