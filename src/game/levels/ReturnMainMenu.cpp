/*
 * Leaves the options screen on a press: the cameras are swapped back, PlayButton becomes the
 * selection and the flags that mark a released press are cleared on both screens' first buttons.
 */
#include "game/levels/ReturnMainMenu.h"

#include "game/levels/ContinueButton.h"
#include "game/levels/Menu.h"
#include "game/levels/VolumeDown.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"

void ReturnMainMenu::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (!IsPressed()) return;
    Menu::SetCameraEnabled("CameraMenu", true);
    Menu::SetCameraEnabled("CameraSettings", false);
    Menu::Instance()->SelectByName("PlayButton");
    ObjectManager* objects = ObjectManager::Instance();
    GameObject* master = objects->FindByName("MasterVolumeDown");
    // Makes the volume button fetch the stored volume again on the next visit before it accepts a
    // press.
    if (VolumeDown* down = master ? master->GetComponent<VolumeDown>() : nullptr) down->mReady = false;
    GameObject* play = objects->FindByName("PlayButton");
    // Disarmed so that the press that led back here does not count as already released for the
    // play button.
    if (ContinueButton* resume = play ? play->GetComponent<ContinueButton>() : nullptr) resume->mConfirmation.mArmed = false;
    mSelected = false;
}
