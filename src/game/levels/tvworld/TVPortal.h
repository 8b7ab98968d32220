#pragma once
/*
 * TVPortal: the trigger volume of a television. While the vehicle stands in
 * it the button prompt shows; the action (the controller's A, or E without a
 * controller) takes the vehicle into the TV world or out of it.
 */
#include "vexlorengine/ecs/Component.h"

class GameObject;

class TVPortal : public Component {
    VEXLOR_COMPONENT(TVPortal, Component)

public:
    void OnCollisionStay(Collider* other) override;
    void OnCollisionExit(Collider* other) override;

    // The action button was pressed this frame.
    static bool ActionPressed();

private:
    void ToggleWorld(GameObject* vehicle);
};
