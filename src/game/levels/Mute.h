/*
 * Declares a menu button that also listens for events: HandleEvent passes them to the handler map,
 * which the constructor fills. The channel is saved with the button, while the mute state is
 * fetched from the audio engine in Awake.
 */
#pragma once
#include "game/actors/events/GameEvents.h"
#include "game/levels/MenuButton.h"
#include "vexlorengine/ecs/HandlerMap.h"
#include "vexlorengine/ecs/Listener.h"

// Mutes and unmutes a channel; the channel's strike-through bar shows the mute.
class Mute : public MenuButton, public korb::Listener {
    VEXLOR_COMPONENT(Mute, MenuButton)

public:
    Mute();
    ~Mute() override;
    void Awake() override;
    void PausedUpdate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnMuteVolume(const MuteVolume& event);

    // 0 is master, 1 music and 2 effects.
    int mChannel = 0;
    bool mMuted = false;

private:
    void ShowMute(bool muted);
    korb::HandlerMap mHandlers;
};
