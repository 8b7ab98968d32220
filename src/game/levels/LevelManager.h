#pragma once
/*
 * LevelManager: the progress of the loaded level (taken collectibles,
 * beaten objectives, emptied droppers, last checkpoint, intro shown), on the
 * object "Durvo". It is read from "assets/Levels/LevelManager/<level>.json"
 * at wake, applied to the freshly built scene, counted from events during
 * play and written back when the level unloads.
 */
#include "game/actors/events/GameEvents.h"
#include "game/levels/ProgressRecord.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <cstdint>
#include <string>

class LevelManager : public Component, public korb::Listener {
    VEXLOR_COMPONENT(LevelManager, Component)

public:
    LevelManager();
    ~LevelManager() override;

    void Update() override;
    void Awake() override;
    void Edit() override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    // Reads the progress file of the current level into the records.
    void ToJson();
    void WriteActualStatus();
    void StatusToJson(Json::Value& value) const;
    // False (records untouched) when value does not have the progress form.
    bool StatusFromJson(const Json::Value& value);

    void Recompute();
    void RecomputeDecoratives();
    void Refresh();
    void ApplyStatus();

    static void StartNewGame();
    // The progress file of the current level.
    static std::string ProgressPath();

    void OnCollectibleTaken(const CollectibleTaken& event);
    void OnDecorativeDestroyed(const DecorativeDestroyed& event);
    void OnObjectiveBeaten(const ObjectiveBeaten& event);
    void OnCheckPointSettter(const CheckPointSettter& event);

    ProgressRecord mCollectibles;
    ProgressRecord mObjectives;
    ProgressRecord mDecoratives;
    uint32_t mCheckPointID = 0;
    bool mIntroExecuted = false;

private:
    void RecomputeTag(const std::string& tag, const std::string& label, bool objectives);
    void ApplyDecoratives();
    // Takes the keys this level had beaten off the collected count (never below 0).
    void ReturnBeatenKeys();
    void PlaceAtCheckPoint();
    void SendCollectiblesHUD();
    void SendObjectivesHUD();

    // Set once the file was read (or a reset was written), so a manager that
    // never woke does not replace stored progress with empty lists.
    bool mStatusLoaded = false;
    // A malformed file is kept as it is until the player resets the level.
    bool mFileMalformed = false;
    korb::HandlerMap mHandlers;
};
