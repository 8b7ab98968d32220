#pragma once
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

class GameObject;
class Path3D;

// A platform that follows its object's Path3D and carries whatever lands on
// it from above. Riders follow the block's previous step, and turn by the
// block's previous turn. The turn is kept as a rotation, not as Euler
// angles: a rider heading a quarter turn round (the Euler angles' gimbal
// point) read back through them came out facing backwards, upside down.
class MovingBlock : public Component {
    VEXLOR_COMPONENT(MovingBlock, Component)

public:
    ~MovingBlock() override = default;
    void Initialize() override;
    void Update() override;
    void OnCollisionEnter(Collider* other) override;
    void OnCollisionExit(Collider* other) override;

    glm::vec3 mLastPosition{0.0f};
    glm::quat mLastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // One entry per contact that started above the block (duplicates
    // allowed). A rider is that very object: when it goes, its entry goes,
    // and no other object of the same name takes its place.
    struct Rider {
        GameObject* mObject = nullptr;  // only used while mLife holds
        std::weak_ptr<void> mLife;
    };

    ComponentHandle<Path3D> mPath;
    std::vector<Rider> mRiders;

private:
    // turn is null when the block did not turn: a block that only slides
    // leaves its riders' rotation alone.
    void CarryRiders(const glm::vec3& move, const glm::quat* turn);
    // Entries whose object is gone (destroyed, not replaced) are removed.
    void DropGoneRiders();
};
