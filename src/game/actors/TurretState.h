#pragma once
/*
 * TurretState: the base of the ground turret's states. It links the state
 * to its Turret, the turret object's transform and rigid body, and holds
 * the easing and sighting helpers the states share.
 */
#include "vexlorengine/ecs/State.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

class RigidBody;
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
    RigidBody* mBody = nullptr;
};
