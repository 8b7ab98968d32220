/*
 * Aims a camera by setting its world rotation from glm::quatLookAt, which maps -Z onto a direction
 * of unit length.
 */
#include "game/actors/CameraAim.h"

#include "vexlorengine/ecs/Transform.h"

#include <glm/gtc/quaternion.hpp>

void AimCameraAt(Transform& camera, const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 d = target - camera.mWorldPosition;
    const float length = glm::length(d);
    if (length < 1.0f || glm::length(up) <= 0.0f) return;
    camera.SetWorldRotation(glm::quatLookAt(d / length, glm::normalize(up)));
}
