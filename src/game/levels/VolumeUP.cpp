/*
 * Raises a channel's volume when its button is pressed. Awake finds the bar and shrinks it from
 * full length to the stored volume. From then on PausedUpdate polls the button, and Raise steps
 * the volume, resizes the bar and triggers events for the new volume and the unmute. Incoming
 * events for the same channel refresh the cached values, so mBarValue stays the length from which
 * the next resize starts.
 */
#include "game/levels/VolumeUP.h"

#include "game/levels/MenuJson.h"
#include "game/levels/VolumeRow.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/Manager.h"

#include <imgui.h>

VolumeUP::VolumeUP() {
    korb::Listen(this, mHandlers, &VolumeUP::OnChangeVolume);
    korb::Listen(this, mHandlers, &VolumeUP::OnMuteVolume);
}

VolumeUP::~VolumeUP() {
    korb::StopListening<ChangeVolume>(this);
    korb::StopListening<MuteVolume>(this);
}

void VolumeUP::Awake() {
    mBar = ObjectManager::Instance()->FindByName(VolumeRow::BarName(mChannel));
    mVolume = VolumeRow::GetVolume(mChannel);
    mFullWidth = 1.0f;
    // The bar counts as full before this first resize: with 0.4 stored, it goes from 1.0 to 0.4.
    mBarValue = 1.0f;
    const float value = mVolume;
    // The level lays the bar out at full length.
    VolumeRow::ResizeBar(mBar, mBarValue, value, mFullWidth);
    mBarValue = value;
    korb::EventDispatcher::Instance()->Trigger(ChangeVolume(value, mChannel));
}

void VolumeUP::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (IsPressed()) Raise();
}

void VolumeUP::Raise() {
    mMuted = false;
    if (VolumeRow::IsKnown(mChannel)) {
        // Read back from the engine: the down button of the row may have
        // changed the volume since this button last looked.
        mVolume = VolumeRow::StepUp(VolumeRow::GetVolume(mChannel));
        VolumeRow::SetVolume(mChannel, mVolume);
        VolumeRow::ResizeBar(mBar, mBarValue, mVolume, mFullWidth);
        mBarValue = mVolume;
        korb::EventDispatcher::Instance()->Trigger(ChangeVolume(mVolume, mChannel));
    }
    korb::EventDispatcher::Instance()->Trigger(MuteVolume(false, mChannel));
}

// Records the value without touching the bar. The next resize in Raise then starts from the value
// the event carried.
void VolumeUP::OnChangeVolume(const ChangeVolume& event) {
    if (event.mChannel != mChannel) return;
    mBarValue = event.mVolume;
    mVolume = event.mVolume;
}

// The engine's mute is set here and not in Raise, which only triggers the MuteVolume event.
void VolumeUP::OnMuteVolume(const MuteVolume& event) {
    if (event.mChannel != mChannel) return;
    mMuted = event.mMute;
    VolumeRow::SetMute(mChannel, mMuted);
}

void VolumeUP::Edit() {
    MenuButton::Edit();
    ImGui::InputInt("mChannel", &mChannel, 1, 100);
}

void VolumeUP::ToJson(Json::Value& value) {
    MenuButton::ToJson(value);
    value["mChannel"] = mChannel;
}

void VolumeUP::FromJson(Json::Value& value) {
    MenuButton::FromJson(value);
    MenuJson::ReadInt(value, "mChannel", mChannel);
}
