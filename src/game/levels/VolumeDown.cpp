/*
 * Lowers one channel's volume on a press and keeps its bar in step. While selected, an update
 * without a press fetches the current volume and makes the button ready; a press then steps the
 * engine's volume, resizes the bar and triggers events for the other listeners. Changes made
 * elsewhere come in through OnChangeVolume.
 */
#include "game/levels/VolumeDown.h"

#include "game/levels/MenuJson.h"
#include "game/levels/VolumeRow.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/Manager.h"

#include <imgui.h>

VolumeDown::VolumeDown() {
    korb::Listen(this, mHandlers, &VolumeDown::OnChangeVolume);
    korb::Listen(this, mHandlers, &VolumeDown::OnSettingsOpen);
}

VolumeDown::~VolumeDown() {
    korb::StopListening<ChangeVolume>(this);
    korb::StopListening<SettingsOpen>(this);
}

void VolumeDown::Awake() {
    // The bar's name depends on mChannel, so the settings must have been read by now.
    mBar = ObjectManager::Instance()->FindByName(VolumeRow::BarName(mChannel));
    mFullWidth = 1.0f;
    mBarValue = 1.0f;
    mReady = false;
}

void VolumeDown::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (!mSelected) return;
    if (!PressedThisFrame()) {
        if (!mReady) {
            mVolume = VolumeRow::GetVolume(mChannel);
            // The volume the bar is taken to show; ResizeBar works out its shift from it.
            mBarValue = mVolume;
            mReady = true;
        }
        return;
    }
    if (mReady) Lower();
}

void VolumeDown::Lower() {
    mMuted = false;
    if (VolumeRow::IsKnown(mChannel)) {
        // Read back from the engine: the up button of the row may have
        // changed the volume since this button became ready.
        mVolume = VolumeRow::StepDown(VolumeRow::GetVolume(mChannel));
        VolumeRow::SetVolume(mChannel, mVolume);
        // Has to run before mBarValue is overwritten, since the bar moves by half the difference:
        // from 0.5 to 0.4 it shifts by -0.05.
        VolumeRow::ResizeBar(mBar, mBarValue, mVolume, mFullWidth);
        mBarValue = mVolume;
        korb::EventDispatcher::Instance()->Trigger(ChangeVolume(mVolume, mChannel));
    }
    // Outside the channel test, so it is sent for an unknown channel too.
    korb::EventDispatcher::Instance()->Trigger(MuteVolume(false, mChannel));
}

void VolumeDown::OnChangeVolume(const ChangeVolume& event) {
    // The button's own event comes back here as well and repeats the values Lower has just stored.
    if (event.mChannel != mChannel) return;
    mBarValue = event.mVolume;
    mVolume = event.mVolume;
}

void VolumeDown::Edit() {
    MenuButton::Edit();
    ImGui::InputInt("mChannel", &mChannel, 1, 100);
}

void VolumeDown::ToJson(Json::Value& value) {
    MenuButton::ToJson(value);
    value["mChannel"] = mChannel;
}

void VolumeDown::FromJson(Json::Value& value) {
    MenuButton::FromJson(value);
    MenuJson::ReadInt(value, "mChannel", mChannel);
}
