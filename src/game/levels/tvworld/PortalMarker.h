#pragma once
/*
 * PortalMarker: the floating button prompt over a TV portal. It shows while
 * the vehicle stands in the portal, turns about the vertical to face the
 * camera, and shows the controller's button ("PortalMarker") or the E key
 * ("PortalMarkerE"), following the controller being plugged in or out.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"
#include "vexlorengine/ecs/ObjectHandle.h"

class GameObject;
class ModelRenderer;

class PortalMarker : public Component, public korb::Listener {
    VEXLOR_COMPONENT(PortalMarker, Component)

public:
    static constexpr const char* kControllerModel = "PortalMarker";
    static constexpr const char* kKeyboardModel = "PortalMarkerE";

    PortalMarker();
    ~PortalMarker() override;
    void Awake() override;
    void Update() override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnCollidingPortalEvent(const CollidingPortalEvent& event);

    ObjectHandle mCamera;
    bool mUsingController = false;

private:
    void ShowModelFor(bool controller);
    ModelRenderer* Renderer() const;

    korb::HandlerMap mHandlers;
};
