#pragma once
/*
 * KeyObjective: a key that spins and bobs; touching it beats the objective.
 * Its collider stays on, so every touch reports again (the LevelManager
 * counts each key once).
 */
#include "game/levels/Objective.h"
#include "vexlorengine/ecs/ComponentHandle.h"

class SoundSource;

class KeyObjective : public Objective {
    VEXLOR_COMPONENT(KeyObjective, Objective)

public:
    ~KeyObjective() override = default;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(Collider* other) override;
    void ShowBeaten() override;

    float mPhase = 0.0f;
    float mBaseHeight = 0.0f;
    ComponentHandle<SoundSource> mSound;
};
