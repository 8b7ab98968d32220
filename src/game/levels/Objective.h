#pragma once
#include "vexlorengine/ecs/Component.h"

// Base of a level's objectives; the LevelManager finds one with
// GetDerivedComponent<Objective>. Never registered.
class Objective : public Component {
    VEXLOR_COMPONENT(Objective, Component)

public:
    ~Objective() override = default;
    // Gives the objective the look of one beaten in an earlier visit.
    virtual void ShowBeaten() {}
};
