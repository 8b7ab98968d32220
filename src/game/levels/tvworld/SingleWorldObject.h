#pragma once
/*
 * SingleWorldObject: makes its object (and subtree) belong to the normal
 * world or, with mInTVWorld, to the TV world: active and visible only in its
 * own world. Leaving its world remembers each object's own state (an object
 * switched off because it was taken, finished or idle, a component disabled,
 * a hidden model); coming back restores exactly that, so a world switch
 * never wakes what had stopped for a reason of its own. An object already
 * in its world keeps its state when the world state is sent again.
 */
#include "game/actors/events/GameEvents.h"
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

#include <cstdint>
#include <map>
#include <vector>

class GameObject;

class SingleWorldObject : public Component, public korb::Listener {
    VEXLOR_COMPONENT(SingleWorldObject, Component)

public:
    SingleWorldObject();
    ~SingleWorldObject() override;
    void Awake() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnChangeTVWorldEvent(const ChangeTVWorldEvent& event);
    void SetWorldActive(bool active);

    bool mInTVWorld = false;

private:
    // Activation only: the models' visibility is kept by SubtreeHiding.
    struct SavedObject {
        bool mActive = true;
        std::map<const TypeDescriptor*, bool> mEnabled;
    };

    void Save(GameObject* object);
    void Restore(GameObject* object);

    korb::HandlerMap mHandlers;
    // By object id, the state each object of the subtree had when its world
    // was left; empty while the subtree is in its world.
    std::map<uint32_t, SavedObject> mSaved;
    bool mAway = false;
};
