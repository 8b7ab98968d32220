#pragma once
/*
 * WeakPoint: the part of the boss that slides out during the weak-point
 * window; a mine that touches it costs the boss a life. Its descendants
 * "ThrowMine" and "Arrow" are the hint shown with it.
 */
#include "vexlorengine/ecs/Component.h"

#include <glm/glm.hpp>

class WeakPoint : public Component {
    VEXLOR_COMPONENT(WeakPoint, Component)

public:
    static constexpr float kSlideTime = 3.0f;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(Collider* other) override;

    void Show(bool on);

    bool mShown = false;
    float mClock = 0.0f;
    glm::vec3 mOutPosition{3.0f, 2.15f, 6.6f};
    glm::vec3 mInPosition{-0.331f, -1.038f, 6.6f};

private:
    void SetColliderOn(bool on);
    void SetModelVisible(GameObject* object, bool visible);
};
