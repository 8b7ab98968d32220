#pragma once
/*
 * EndingCamera: the game's last scene, on "DurvoCamera". Started by the
 * train, it waits mMaxTimer seconds, takes the vehicle's controls away and
 * flies its path; then the credits roll for mMaxTimerCredits seconds, "the
 * end" and the confetti show for six seconds, and the main menu loads.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"

class GameObject;
class Path3D;

class EndingCamera : public Component {
    VEXLOR_COMPONENT(EndingCamera, Component)

public:
    // Credits scroll speed in units per second.
    static constexpr float kCreditsSpeed = 54.0f;

    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    // Begins the ending; once it runs, a further start changes nothing.
    void Start();
    bool Begun() const { return mStarted || mFollowingPath || mCreditsRolling || mFinished; }

    bool mStarted = false;
    ComponentHandle<Path3D> mPath;
    bool mFollowingPath = false;
    ObjectHandle mCredits;
    bool mCreditsRolling = false;
    float mTimer = 0.0f;
    float mMaxTimer = 8.0f;
    float mMaxTimerCredits = 28.0f;
    float mEndWait = 6.0f;
    bool mFinished = false;
    ObjectHandle mTheEnd;
    ObjectHandle mConfetti0;
    ObjectHandle mConfetti1;
    ObjectHandle mDurvo;
    // "Menu" was asked for once.
    bool mMenuRequested = false;

private:
    void FlyOneFrame();
    void StartFlight();
    void TakeControlsAway();
    void RollCredits();
};
