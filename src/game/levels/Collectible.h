#pragma once
/*
 * Collectible: a screw that spins and bobs until the player touches it; the
 * touch heals the vehicle a little and reports the pick-up to the
 * LevelManager (as a taken drop when it came out of a dropper).
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

class Path3D;
class SoundSource;

class Collectible : public Component {
    VEXLOR_COMPONENT(Collectible, Component)

public:
    ~Collectible() override = default;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(Collider* other) override;

    // The look of a collectible taken in an earlier visit.
    void ShowTaken();

    float mBaseHeight = 0.0f;
    float mPhase = 0.0f;
    ComponentHandle<Path3D> mPath;
    ComponentHandle<SoundSource> mSound;

private:
    void StartParticles();
    void Report();
};
