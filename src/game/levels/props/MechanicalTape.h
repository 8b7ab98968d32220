#pragma once
/*
 * MechanicalTape: a conveyor belt. Whatever rests on it is pushed along
 * the belt's forward axis (backward unless m_forward) every frame of the
 * contact, m_velocity being the push of a frame at 60 frames a second, and
 * the belt texture of its UniformTape scrolls.
 */
#include "vexlorengine/ecs/Component.h"

#include <glm/glm.hpp>

class MechanicalTape : public Component {
    VEXLOR_COMPONENT(MechanicalTape, Component)

public:
    // The frame rate the pushes were tuned at.
    static constexpr float kReferenceFramesPerSecond = 60.0f;

    ~MechanicalTape() override = default;
    void Awake() override;
    void Update() override;
    void EditorUpdate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void OnCollisionStay(Collider* other) override;

    float m_velocity = 1.0f;
    float mAnimationVelocity = 0.0f;
    int mSubdivisions = 0;
    bool m_forward = false;
    glm::vec3 mDirection{1.0f, 0.0f, 0.0f};

private:
    float Sign() const { return m_forward ? 1.0f : -1.0f; }
    void TakeDirection();
    void DrawDirection() const;
};
