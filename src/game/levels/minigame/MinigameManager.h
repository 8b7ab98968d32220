#pragma once
/*
 * MinigameManager: the rules of the target-shooting minigame, on the vehicle
 * object "Durvo". It counts the boards and planes of the level at wake-up,
 * scores each TargetBeaten, throws the floating "AddTime" label, feeds the
 * HUD counters and, once every target is down, ends the minigame and shows
 * the final portal a moment later.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <cstdint>
#include <map>

class GameObject;

class MinigameManager : public Component, public korb::Listener {
    VEXLOR_COMPONENT(MinigameManager, Component)

public:
    static constexpr float kDefaultTimeAfterEnd = 2.6f;

    MinigameManager();
    ~MinigameManager() override;
    void Awake() override;
    void Update() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnTargetBeaten(const TargetBeaten& event);
    void OnMinigameFinished(const MinigameFinished& event);
    void CountTargets();

    int mMinimumScore = 0;
    int mBoards = 0;
    int mPlanes = 0;
    int mBoardsDown = 0;
    int mPlanesDown = 0;
    int mScore = 0;
    bool mIntroExecuted = false;
    bool mPortalShown = false;
    bool mAllDown = false;
    float mEndClock = 0.0f;
    float mTimeAfterEnd = kDefaultTimeAfterEnd;

private:
    void SendCounts(int type) const;
    void CheckAllDown();
    void ThrowLabel(const TargetBeaten& event, int labelNumber) const;
    // Targets that vanished or were switched off before being hit can never
    // be shot: they leave the count, so the rest can still end the game.
    void DropLostTargets();

    korb::HandlerMap mHandlers;
    // Ids and types of the counted targets not hit yet.
    std::map<uint32_t, int> mStanding;
    bool mTimeUp = false;
};
