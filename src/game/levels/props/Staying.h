#pragma once
// Staying: a destroyable floor tile at rest, waiting for the vehicle.
#include "vexlorengine/ecs/State.h"

class Staying : public State {
public:
    Staying() : State("Staying") {}
};
