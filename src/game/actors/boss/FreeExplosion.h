#pragma once
// A pooled explosion of the boss's death: it gives itself back to its pool
// one second after it was taken (or, without a pool, is removed).
#include "vexlorengine/ecs/Component.h"

class ObjectPool;

class FreeExplosion : public Component {
    VEXLOR_COMPONENT(FreeExplosion, Component)

public:
    static constexpr float kLifeTime = 1.0f;

    void Awake() override;
    void Update() override;

    float mClock = 0.0f;
    ObjectPool* mPool = nullptr;
};
