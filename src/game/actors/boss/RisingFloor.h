#pragma once
// One tile of the arena floor, rising or sinking to the height its
// controller gave it. Enabled only while it moves.
#include "vexlorengine/ecs/Component.h"

#include <glm/glm.hpp>

class RisingFloor : public Component {
    VEXLOR_COMPONENT(RisingFloor, Component)

public:
    // A tile at this height or below lets the vehicle through.
    static constexpr float kSolidHeight = 0.1f;

    void Awake() override;
    void Update() override;
    // Starts a move from the tile's local position to height y.
    void MoveTo(float y, float duration);

    glm::vec3 mStartPosition{0.0f};
    glm::vec3 mTargetPosition{0.0f};
    float mTimer = 0.0f;
    float mDuration = 0.0f;
};
