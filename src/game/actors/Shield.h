#pragma once
/*
 * Shield: a protective part that a mine blast destroys; bullets of both
 * sides burst on it through its collider alone. The blast breaks it from
 * its first contact on, so a blast range that is open for a single frame
 * at a low frame rate still counts.
 */
#include "vexlorengine/ecs/Component.h"

class Shield : public Component {
    VEXLOR_COMPONENT(Shield, Component)

public:
    void OnCollisionEnter(Collider* other) override;
    void OnCollisionStay(Collider* other) override;

private:
    void BreakInBlast(Collider* other);
};
