#pragma once
#include "vexlorengine/ecs/Component.h"

// Base of the components a button, a wire or an enemy's death sets off.
// Found on an object with GetDerivedComponent<Reaction>; never registered.
class Reaction : public Component {
    VEXLOR_COMPONENT(Reaction, Component)

public:
    ~Reaction() override = default;
    virtual void Activate() {}
    virtual void Deactivate() {}
};
