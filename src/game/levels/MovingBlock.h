#pragma once
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

#include <glm/glm.hpp>
#include <vector>

class GameObject;
class Path3D;

// A platform that follows its object's Path3D and carries whatever lands on
// it from above. Riders follow the block's previous step.
class MovingBlock : public Component {
    VEXLOR_COMPONENT(MovingBlock, Component)

public:
    ~MovingBlock() override = default;
    void Initialize() override;
    void Update() override;
    void OnCollisionEnter(Collider* other) override;
    void OnCollisionExit(Collider* other) override;

    glm::vec3 mLastPosition{0.0f};
    glm::vec3 mLastEuler{0.0f};
    ComponentHandle<Path3D> mPath;
    std::vector<ObjectHandle> mRiders;

private:
    void CarryRiders(const glm::vec3& move, const glm::vec3& turn);
    // Entries whose object is gone (destroyed, not replaced) are removed.
    void DropGoneRiders();
};
