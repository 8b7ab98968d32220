#pragma once
#include "game/actors/events/GameEvents.h"
#include "game/levels/MenuButton.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"
#include "vexlorengine/ecs/ObjectHandle.h"

class GameObject;

// Lowers a channel's volume by a tenth and unmutes it. It takes the stored
// volume once it has been selected without a press ("ready"), which the
// options screen clears whenever it is entered or left.
class VolumeDown : public MenuButton, public korb::Listener {
    VEXLOR_COMPONENT(VolumeDown, MenuButton)

public:
    VolumeDown();
    ~VolumeDown() override;
    void Awake() override;
    void PausedUpdate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnChangeVolume(const ChangeVolume& event);
    void OnSettingsOpen(const SettingsOpen& event) { (void)event; }

    bool mReady = false;
    int mChannel = 0;
    ObjectHandle mBar;
    float mVolume = 0.0f;
    bool mMuted = false;
    float mFullWidth = 1.0f;
    float mBarValue = 0.0f;

private:
    void Lower();
    korb::HandlerMap mHandlers;
};
