#pragma once
/*
 * MineDetection: on the vehicle. A blast of the vehicle's own mine that
 * reaches it pushes it away (mostly upward) once per blast, and rumbles the
 * controller.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

#include <SDL2/SDL_gamecontroller.h>
#include <functional>

class Mine;

class MineDetection : public Component {
    VEXLOR_COMPONENT(MineDetection, Component)

public:
    void Update() override;
    void OnCollisionStay(Collider* other) override;

    int mContacts = 0;
    ComponentHandle<Mine> mLastMine;

    // Rumbles the open controller (SDL_GameControllerRumble); tests replace
    // it, since there is no controller without a device.
    using RumbleFunction = std::function<int(SDL_GameController*, Uint16, Uint16, Uint32)>;
    static RumbleFunction& RumbleCall();

private:
    void Rumble();
};
