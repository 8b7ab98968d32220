#pragma once
/*
 * Turns a camera object so that its viewing direction (Camera::GetForward,
 * the world rotation applied to -Z) points at a world target. The engine's
 * LookAtInverse stores the inverse of that rotation, which makes a camera
 * whose view is built from GetForward look at the mirror image of the
 * target (a target below is seen above, one to the right to the left), so
 * the vehicle's cameras aim with this instead. Targets closer than one
 * unit are ignored, as LookAtInverse does.
 */
#include <glm/vec3.hpp>

class Transform;

void AimCameraAt(Transform& camera, const glm::vec3& target, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
