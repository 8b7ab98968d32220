#pragma once
/*
 * SoundListener: makes its object the ear. Every frame it hands the
 * object's position, velocity and orientation to the audio layer as
 * listener 0; with several listeners the last one updated wins. On an
 * object with a Camera the ear faces where the camera looks.
 */
#include "vexlorengine/ecs/Component.h"

#include <glm/glm.hpp>

class Transform;

class SoundListener : public Component {
    VEXLOR_COMPONENT(SoundListener, Component)

public:
    ~SoundListener() override = default;
    void Initialize() override;
    void Update() override;

    Transform* mTransform = nullptr;
    glm::vec3 mPreviousPosition{0.0f};

private:
    void Apply(const glm::vec3& velocity);
    glm::vec3 Forward() const;
};
