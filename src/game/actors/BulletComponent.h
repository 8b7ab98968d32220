#pragma once
/*
 * BulletComponent: the player's bullet (archetype "DurvoBullet", tag
 * "DurvoBullet"). When it wakes it aims from the muzzle "BulletStart" at
 * what the centre of the screen (the aim dot) shows, or at the open sky at
 * the view's point as far out as it flies, and starts at the muzzle. It
 * flies straight while it grows and spins, and bursts on contact or when
 * its lifetime is up. A burst
 * bullet stays 1.5 s for its particles and sound, then marks itself dead.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

#include <glm/vec3.hpp>

class GameObject;
class Ray;
class SoundSource;

class BulletComponent : public Component {
    VEXLOR_COMPONENT(BulletComponent, Component)

public:
    static constexpr float kDeadDelay = 1.5f;

    BulletComponent();

    void Awake() override;
    void Update() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void Edit() override;
    void OnCollisionEnter(Collider* other) override;

    void Explode();

    glm::vec3 mSpinStart{0.0f};
    float mSpeed = 100.0f;
    glm::vec3 mAim{0.0f};
    float mAge = 0.0f;
    float mTimeScale = 0.0f;
    float mTimeDestroy = 0.0f;
    float mEndScale = 0.0f;
    bool mExploded = false;
    float mDeadClock = 0.0f;
    ComponentHandle<SoundSource> mHitSound;

private:
    void AimFromCamera(GameObject* camera, GameObject* muzzle);
    glm::vec3 ViewTarget(const Ray& ray, const glm::vec3& muzzle) const;
    void PlaceRotatingParticles();
    void Grow();
    void Spin();
    void SpinRotatingParticles();
    static glm::vec3 RandomSpinStart();

    ObjectHandle mRotating;
    ObjectHandle mRotating2;
};
