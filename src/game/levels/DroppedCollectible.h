#pragma once
/*
 * DroppedCollectible: a screw carried hidden by a breakable decoration or an
 * enemy (its dropper) and thrown out when the dropper breaks. It lies still
 * once it lands on a "Floor", then behaves as any Collectible.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <cstdint>
#include <glm/glm.hpp>

class DroppedCollectible : public Component {
    VEXLOR_COMPONENT(DroppedCollectible, Component)

public:
    static constexpr uint64_t kCarriedGroup = 18;

    ~DroppedCollectible() override = default;
    void Awake() override;
    void OnCollisionEnter(Collider* other) override;

    // Throws the drop out; a zero position keeps the current one.
    void Drop(const glm::vec3& position);
    void SetDropper(GameObject* dropper);

    // Only compared with null: the dropper may be gone by the time the drop
    // is taken, so the pick-up reports mDropperId.
    ObjectHandle mDropper;
    uint32_t mDropperId = 0;

private:
    void SetMagnetize(bool on);
};
