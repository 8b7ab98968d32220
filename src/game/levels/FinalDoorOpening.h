#pragma once
/*
 * FinalDoorOpening: lowers the level's final door by its own height over
 * 5 s once every objective is beaten.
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
    korb::HandlerMap mHandlers;
};
