#pragma once
/*
 * MedievalDoor: a reaction that swings its object a quarter turn about its
 * own X axis in 5 s when activated and back when deactivated. A reversal
 * half-way continues from the current angle.
 */
#include "game/levels/Reaction.h"

#include <glm/gtc/quaternion.hpp>

class MedievalDoor : public Reaction {
    VEXLOR_COMPONENT(MedievalDoor, Reaction)

public:
    ~MedievalDoor() override = default;
    void Awake() override;
    void Update() override;
    void Activate() override;
    void Deactivate() override;

    float mProgress = 0.0f;
    glm::quat mClosed{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mOpen{1.0f, 0.0f, 0.0f, 0.0f};
    // The direction of the current or last swing.
    bool mOpening = true;

private:
    void Swing(bool opening);
};
