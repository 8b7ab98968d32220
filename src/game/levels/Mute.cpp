/*
 * Toggles a channel's mute by way of an event: a press triggers MuteVolume, and the handler sets
 * the engine's flag and the bar. The MuteVolume that VolumeDown sends to lift a mute arrives by
 * the same route, so the button stays right without a press.
 */
#include "game/levels/Mute.h"

#include "game/levels/MenuJson.h"
#include "game/levels/MenuVisibility.h"
#include "game/levels/VolumeRow.h"
#include "vexlorengine/ecs/EventDispatcher.h"

#include <imgui.h>

Mute::Mute() { korb::Listen(this, mHandlers, &Mute::OnMuteVolume); }

Mute::~Mute() { korb::StopListening<MuteVolume>(this); }

void Mute::Awake() {
    mMuted = VolumeRow::GetMute(mChannel);
    VolumeRow::SetMute(mChannel, mMuted);
    ShowMute(mMuted);
}

void Mute::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (!IsPressed()) return;
    mMuted = !mMuted;
    korb::EventDispatcher::Instance()->Trigger(MuteVolume(mMuted, mChannel));
}

void Mute::OnMuteVolume(const MuteVolume& event) {
    // The event type is shared by the channels, so one meant for another channel is dropped here.
    if (event.mChannel != mChannel) return;
    mMuted = event.mMute;
    VolumeRow::SetMute(mChannel, mMuted);
    ShowMute(mMuted);
}

void Mute::ShowMute(bool muted) {
    const std::string bar = VolumeRow::MuteBarName(mChannel);
    // Channels outside 0 to 2 have an empty bar name, and the lookup is skipped.
    if (!bar.empty()) MenuVisibility::SetVisible(bar, muted);
}

void Mute::Edit() {
    MenuButton::Edit();
    ImGui::InputInt("mChannel", &mChannel, 1, 100);
}

void Mute::ToJson(Json::Value& value) {
    MenuButton::ToJson(value);
    value["mChannel"] = mChannel;
}

void Mute::FromJson(Json::Value& value) {
    MenuButton::FromJson(value);
    MenuJson::ReadInt(value, "mChannel", mChannel);
}
