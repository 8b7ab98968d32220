#pragma once
/*
 * DestroyingDecorative: a breakable decoration. A vehicle bullet or a mine's
 * blast breaks it: its shapes turn to ghosts, it is pushed and spun at
 * random, and the screw it may carry is thrown out once.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class Mine;

class DestroyingDecorative : public Component {
    VEXLOR_COMPONENT(DestroyingDecorative, Component)

public:
    ~DestroyingDecorative() override = default;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void OnCollisionEnter(Collider* other) override;

    void Break();
    // The carried drop while it still exists, else null.
    GameObject* LiveDrop() const;

    ObjectHandle mDrop;
    bool mDropsKey = false;
    glm::vec3 mRotation{0.0f};
    glm::vec3 mVelocity{0.0f};
    glm::quat mStartRotation{0.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mEndRotation{0.0f, 0.0f, 0.0f, 0.0f};
    bool mBreaking = false;
    float mBreakTime = 0.0f;
    bool mMinePending = false;
    ComponentHandle<Mine> mMine;

private:
    Mine* LiveMine() const;
    void Push();
    void ThrowDrop();

    uint32_t mDropId = 0;
    uint32_t mMineObjectId = 0;
};
