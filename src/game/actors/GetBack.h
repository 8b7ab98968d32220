#pragma once
// The turret's eased turn back to where its sweep was left.
#include "game/actors/TurretState.h"

class GetBack : public TurretState {
public:
    explicit GetBack(Turret* turret) : TurretState("GetBack", turret) {}
    void OnEnter() override;
    void OnUpdate() override;

    float mClock = 0.0f;
    glm::quat mStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
