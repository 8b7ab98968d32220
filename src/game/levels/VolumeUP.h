#pragma once
#include "game/actors/events/GameEvents.h"
#include "game/levels/MenuButton.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"
#include "vexlorengine/ecs/ObjectHandle.h"

class GameObject;

// Raises a channel's volume by a tenth and unmutes it; at wake-up it sizes
// the channel's bar to the stored volume.
class VolumeUP : public MenuButton, public korb::Listener {
    VEXLOR_COMPONENT(VolumeUP, MenuButton)

public:
    VolumeUP();
    ~VolumeUP() override;
    void Awake() override;
    void PausedUpdate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnChangeVolume(const ChangeVolume& event);
    void OnMuteVolume(const MuteVolume& event);

    int mChannel = 0;
    ObjectHandle mBar;
    float mVolume = 0.0f;
    bool mMuted = false;
    float mFullWidth = 1.0f;
    float mBarValue = 0.0f;

private:
    void Raise();
    korb::HandlerMap mHandlers;
};
