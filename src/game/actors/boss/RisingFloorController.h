#pragma once
/*
 * RisingFloorController: the arena floor. Each direct child is a tile that
 * it gives a box collider (off while the tile is flat), a RisingFloor and a
 * random colour; every UpdateFloorEvent sends each tile, in child order, to
 * its height.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

class RisingFloorController : public Component, public korb::Listener {
    VEXLOR_COMPONENT(RisingFloorController, Component)

public:
    // Collision group of the tiles.
    static constexpr uint64_t kTileGroup = 3;

    RisingFloorController();
    ~RisingFloorController() override;
    void Awake() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnUpdateFloorEvent(const UpdateFloorEvent& event);

    int mId = 0;

private:
    void PrepareTile(GameObject* tile);
    template <class T> static T* EnsureRunTime(GameObject* tile);

    korb::HandlerMap mHandlers;
};
