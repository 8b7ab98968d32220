#pragma once
// The turret's sweep from side to side; it watches for the vehicle on the way.
#include "game/actors/TurretState.h"

class TurretPatrol : public TurretState {
public:
    explicit TurretPatrol(Turret* turret) : TurretState("TurretPatrol", turret) {}
    void OnExit() override;
    void OnUpdate() override;

    glm::vec3 mAxis{0.0f, 1.0f, 0.0f};
    float mSweep = 0.0f;
    int mSweepDirection = 1;

private:
    float SweepSpeed() const;
    bool SeesVehicle() const;
};
