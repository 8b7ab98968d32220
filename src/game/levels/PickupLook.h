#pragma once
/*
 * Shared pieces of the spinning pick-ups (keys and screws): the spin and bob
 * constants, the greyed "taken" look and switching a collider off.
 */
class GameObject;
class Collider;

namespace PickupLook {

constexpr float kTurnDegreesPerSecond = 40.0f;
constexpr float kBobAmplitude = 0.25f;

// Switches the collider off and forgets its contacts; null is skipped.
void SwitchOffCollider(Collider* collider);
// Removes the Material, adds the grey PlaneColor and, with a model, turns
// blending on with the "PlaneColor" shader, or hides the model instead.
void ApplyTakenLook(GameObject* object, bool hideModel = false);
// A rand()-style draw scaled to 0..1.
float Unit();

}  // namespace PickupLook
