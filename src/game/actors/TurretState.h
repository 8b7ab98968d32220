#pragma once
/*
 * TurretState: the base of the ground turret's states. It links the state
 * to its Turret and the turret object's transform, and holds the easing and
 * sighting helpers the states share. The Turret owns its states, so both
 * links live as long as the state. No other component of the object is
 * kept: the inspector can remove one while the turret runs.
 */
#include "vexlorengine/ecs/State.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

class Transform;
class Turret;

class TurretState : public State {
public:
    TurretState(const std::string& name, Turret* turret);

    // The ease-in-out curve of the turns.
    static float Ease(float t);
    // True when the turret's aim ray first hits the vehicle; hitPoint gets
    // the hit point. hitAnything tells whether the ray hit at all.
    bool AimRayHitsVehicle(glm::vec3& hitPoint, bool& hitAnything) const;

    Turret* mTurret = nullptr;
    Transform* mTransform = nullptr;
};
