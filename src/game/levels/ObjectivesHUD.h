#pragma once
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <glm/glm.hpp>

class ModelRenderer;

// One key icon of the HUD, lit once the beaten objectives reach mPos. A
// level with fewer keys than the HUD has icons shows only its own: an icon
// past the level's key count shrinks to nothing.
class ObjectivesHUD : public Component, public korb::Listener {
    VEXLOR_COMPONENT(ObjectivesHUD, Component)

public:
    ObjectivesHUD();
    ~ObjectivesHUD() override;
    void Initialize() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnObjectivesHUDUpdate(const ObjectivesHUDUpdate& event);

    // Filled in Initialize, later than the listener is registered, so the handler tests it first.
    ComponentHandle<ModelRenderer> mIcon;
    // With 2, a count of 1 changes nothing and a count of 2 lights the icon.
    int mPos = 0;

private:
    // The cinematics switch the HUD's renderables on and off as a whole, so
    // an unused icon is hidden by its scale rather than its visible flag.
    void ShowSlot(bool used);

    bool mSlotHidden = false;
    glm::vec3 mSlotScale{1.0f};
    korb::HandlerMap mHandlers;
};
