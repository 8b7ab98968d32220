#pragma once
/*
 * Button: a pressure plate. While something rests on it, it sinks; when the
 * sinking has finished it activates the Reaction of the object named in its
 * settings, and when it has risen again it deactivates it. The component's
 * enabled flag tells that an animation runs, so Update runs only while the
 * plate moves.
 *
 * The reaction always hears a balanced story: one Activate per completed
 * press and one Deactivate per completed release that follows it, however
 * the contacts come and go (two buttons on one block count on that).
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ObjectHandle.h"

#include <cstdint>
#include <string>

class Reaction;

class Button : public Component {
    VEXLOR_COMPONENT(Button, Component)

public:
    ~Button() override = default;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void OnCollisionEnter(Collider* other) override;
    void OnCollisionStay(Collider* other) override;
    void OnCollisionExit(Collider* other) override;

    // Swaps the model (when asked to), then activates (press) or
    // deactivates the reaction object's Reaction.
    void Trigger(bool press);

    // Presses and releases shorter than this are instant.
    static constexpr float kInstantTime = 1.1920929e-7f;

    std::string mReactionObjectName;
    ObjectHandle mReactionObject;
    float mTimer = 0.0f;
    bool mOnePush = false;
    bool mPressed = true;
    bool mChangeModel = false;
    std::string mModelName;
    float mDefaultY = 0.0f;
    float mPushedY = 0.0f;
    float mTotalTime = 0.0f;
    // The reaction was activated and not yet deactivated.
    bool mReactionActive = false;

private:
    bool Instant() const { return mTotalTime < kInstantTime; }
    void StartPress();
    void SetLocalY(float y);
    void SwapModel();
    // The reaction object if it still exists: it may be destroyed while the
    // level runs, so the pointer found at wake-up is checked by its id.
    GameObject* LiveReactionObject() const;

    uint32_t mReactionId = 0;
};
