/*
 * Declares a HUD icon that changes its look through an event: Initialize adds the ModelRenderer,
 * and an update whose count has reached mPos clears the renderer's mMaterialFromLoad. The listener
 * is registered from construction to destruction.
 */
#pragma once
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

class ModelRenderer;

// One key icon of the HUD, lit once the beaten objectives reach mPos.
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
    korb::HandlerMap mHandlers;
};
