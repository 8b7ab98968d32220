#pragma once
/*
 * MinigameTimer: the countdown of the target-shooting minigame, on the Text
 * object "TimerHUD". It runs while the vehicle is free to move, shows the
 * remaining time (m:ss, or ss:hh in the last ten seconds, blinking red),
 * reports the time-up and, mTimeAfterEnd seconds later, either shows the
 * final portal (score reached) or destroys the vehicle (score missed).
 * A time-up below the pass mark shows the level's Text object "TimeUpText"
 * (when it has one), so the player learns why the vehicle is destroyed.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <string>

class GameObject;
class MinigameManager;
class Text;

class MinigameTimer : public Component, public korb::Listener {
    VEXLOR_COMPONENT(MinigameTimer, Component)

public:
    static constexpr float kFatalDamage = 1000.0f;
    static constexpr const char* kTimeUpTextName = "TimeUpText";

    MinigameTimer();
    ~MinigameTimer() override;
    void Initialize() override;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnDurvoBlockEvent(const DurvoBlockEvent& event);
    void OnMinigameFinished(const MinigameFinished& event);
    void UpdateTimerText();
    // Seconds a destroyed target gives back; ignored once the time is up.
    void AddTime(float seconds);
    // The text shown for the current minutes, seconds and hundredths.
    std::string TimerText() const;

    float mTimeAfterEnd = 2.6f;
    float mRemaining = 0.0f;
    ObjectHandle mVehicle;
    ComponentHandle<MinigameManager> mManager;
    ComponentHandle<Text> mText;
    int mMinutes = 0;
    int mSeconds = 0;
    int mHundredths = 0;
    float mFinishTime = 0.0f;
    bool mRunning = false;
    bool mFinished = false;
    bool mTimeUpSent = false;
    bool mFirstUpdate = true;

private:
    void StartIfVehicleIsFree();
    void ShowRemaining();
    void SendTimeUp();
    bool ScoreMissed() const;
    void ShowTimeUpReason() const;
    void EndAfterTimeUp();
    void Stop();

    korb::HandlerMap mHandlers;
};
