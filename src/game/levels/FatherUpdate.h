#pragma once
#include "vexlorengine/ecs/Component.h"

// Keeps the main menu's scene animated while the game is paused: the paused
// pass runs the normal update over the whole tree.
class FatherUpdate : public Component {
    VEXLOR_COMPONENT(FatherUpdate, Component)

public:
    ~FatherUpdate() override = default;
    void PausedUpdate() override;
};
