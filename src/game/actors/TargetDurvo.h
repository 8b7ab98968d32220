#pragma once
// The turret's eased turn from its sweep toward the vehicle.
#include "game/actors/TurretState.h"

class TargetDurvo : public TurretState {
public:
    explicit TargetDurvo(Turret* turret) : TurretState("TargetDurvo", turret) {}
    void OnEnter() override;
    void OnUpdate() override;

    float mClock = 0.0f;
    glm::quat mStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mTargetRotation{1.0f, 0.0f, 0.0f, 0.0f};

private:
    glm::quat RotationTowardVehicle() const;
};
