#pragma once
/*
 * FallingCrane: a reaction that lets its object fall (its body becomes
 * Dynamic) and makes it solid again where it lands on a "Floor".
 */
#include "game/levels/Reaction.h"
#include "vexlorengine/ecs/ComponentHandle.h"

class RigidBody;

class FallingCrane : public Reaction {
    VEXLOR_COMPONENT(FallingCrane, Reaction)

public:
    ~FallingCrane() override = default;
    void Awake() override;
    void Activate() override;
    void OnCollisionEnter(Collider* other) override;

    ComponentHandle<RigidBody> mBody;
};
