#pragma once
/*
 * FinalDoorOpening: lowers the level's final door over 5 s once every
 * objective of the level is beaten, and leaves it sunk when the level is
 * entered with its objectives already beaten. The door sinks a little more
 * than its height, so that its top ends below the floor it stood on rather
 * than in the floor's plane.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <glm/glm.hpp>

class FinalDoorOpening : public Component, public korb::Listener {
    VEXLOR_COMPONENT(FinalDoorOpening, Component)

public:
    static constexpr float kOpeningSpeed = 0.2f;
    // How far below the floor's surface the sunk door's top ends.
    static constexpr float kSinkBelowFloor = 0.05f;

    FinalDoorOpening();
    ~FinalDoorOpening() override;
    void Initialize() override;
    void Update() override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnAllObjectivesBeaten(const AllObjectivesBeaten& event);

    glm::vec3 mStartPosition{0.0f};
    glm::vec3 mEndPosition{0.0f};
    float mTime = 0.0f;

private:
    // The first frame of play: the progress is applied by then.
    void StandOpenWhenAlreadyBeaten();
    void StartOpening();
    void MoveAlong(float t);
    static bool LevelObjectivesBeaten();

    bool mChecked = false;
    bool mOpening = false;
    korb::HandlerMap mHandlers;
};
