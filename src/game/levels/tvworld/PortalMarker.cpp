/*
 * Links the prompt's visibility and updating to the portal's collision event, and its model to the
 * input device in use. Awake hides it and picks the first model; after that the event switches it
 * on and off, and Update turns it and swaps the model.
 */
#include "game/levels/tvworld/PortalMarker.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/ModelRenderer.h"

#include <iostream>

namespace {

bool ControllerConnected() { return InputManager::Instance()->mController != nullptr; }

}  // namespace

// The subscription lasts from construction to destruction, not just while the component is
// enabled, because the event is what enables it.
PortalMarker::PortalMarker() { korb::Listen(this, mHandlers, &PortalMarker::OnCollidingPortalEvent); }

PortalMarker::~PortalMarker() { korb::StopListening<CollidingPortalEvent>(this); }

ModelRenderer* PortalMarker::Renderer() const { return mOwner ? mOwner->GetComponent<ModelRenderer>() : nullptr; }

void PortalMarker::Awake() {
    mCamera = FindObject("DurvoCamera");
    mEnabled = false;
    ModelRenderer* model = Renderer();
    if (!model) {
        std::cout << "ERROR: PortalMarker " << mOwner->mName << " has no ModelRenderer to show" << std::endl;
        return;
    }
    model->mVisible = false;
    mUsingController = ControllerConnected();
    ShowModelFor(mUsingController);
}

void PortalMarker::ShowModelFor(bool controller) {
    if (ModelRenderer* model = Renderer()) model->SetModel(controller ? kControllerModel : kKeyboardModel);
}

void PortalMarker::Update() {
    Transform& transform = mOwner->mTransform;
    if (mCamera) {
        glm::vec3 target = mCamera->mTransform.mWorldPosition;
        // Seen at its own height, the prompt only turns about the vertical.
        target.y = transform.mWorldPosition.y;
        transform.LookAt(target, true, glm::vec3(0.0f, 1.0f, 0.0f));
    }
    // Compared with the device last shown, so the model is set only on a change, and a change made
    // while the marker was disabled is caught by its next update.
    const bool controller = ControllerConnected();
    if (controller == mUsingController) return;
    mUsingController = controller;
    ShowModelFor(controller);
}

void PortalMarker::OnCollidingPortalEvent(const CollidingPortalEvent& event) {
    mEnabled = event.mInside;
    if (ModelRenderer* model = Renderer()) model->mVisible = event.mInside;
}
