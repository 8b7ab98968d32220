#pragma once
/*
 * ChangeLevelCollision: a level's exit door. Touched by the vehicle it
 * starts the exit: the level counts as passed at once (so quitting during
 * the animation keeps it), the vehicle's pass animation and the camera move
 * begin and the vehicle is blocked. An overworld door that needs more keys
 * than the player holds shows how many are missing and lets nobody in.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <string>

class GameObject;

class ChangeLevelCollision : public Component {
    VEXLOR_COMPONENT(ChangeLevelCollision, Component)

public:
    // Distance of the exit camera from the door, and its height above it.
    static constexpr float kCameraDistance = 15.0f;
    static constexpr float kCameraHeight = 6.0f;
    // The vehicle spins above the door at this height.
    static constexpr float kRotationPointHeight = 4.0f;
    static constexpr float kCameraMoveTime = 1.0f;

    void Awake() override;
    void OnCollisionEnter(Collider* other) override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    // The door lets the vehicle through with the keys collected now.
    bool LetsThrough() const;

    std::string mNextLevel;
    bool mOverworld = false;
    int mScrewsNeeded = 0;
    ObjectHandle mMissingKeys;

private:
    void ShowMissingKeys(int missing);
    void SendCameraMovement();
};
