/*
 * Reacts to a press by swapping cameras and handing the selection to another button.
 */
#include "game/levels/OptionsButton.h"

#include "game/levels/Menu.h"
#include "game/levels/VolumeDown.h"
#include "vexlorengine/ecs/GameObject.h"

void OptionsButton::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (!IsPressed()) return;
    Menu::SetCameraEnabled("CameraMenu", false);
    Menu::SetCameraEnabled("CameraSettings", true);
    Menu* menu = Menu::Instance();
    menu->SelectByName("MasterVolumeDown");
    if (VolumeDown* master = menu->mSelected ? menu->mSelected->GetComponent<VolumeDown>() : nullptr) {
        master->mSelected = true;
        // VolumeDown acts on a press only when ready, so clearing this keeps the press that opened
        // the screen from lowering the volume too.
        master->mReady = false;
    }
    mSelected = false;
}
