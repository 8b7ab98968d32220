/*
 * Both ways out of the options screen go through Return, which swaps the cameras, selects
 * "PlayButton" and resets two flags on other buttons. A press on this button ends there. Back
 * works from whichever button is selected and then moves the selection on to "OptionsButton" if
 * that exists.
 */
#include "game/levels/ReturnMainMenu.h"

#include "game/levels/ContinueButton.h"
#include "game/levels/Menu.h"
#include "game/levels/VolumeDown.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/Camera.h"

void ReturnMainMenu::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (IsPressed()) Return();
}

bool ReturnMainMenu::Back() {
    GameObject* screen = ObjectManager::Instance()->FindByName("CameraSettings");
    Camera* camera = screen ? screen->GetComponent<Camera>() : nullptr;
    // The enabled camera is the sign that the options screen is showing; a missing object or
    // camera counts as not showing.
    if (camera == nullptr || !camera->mEnabled) return false;
    // The selection may be any button of the options screen.
    if (MenuButton* current = Menu::Instance()->GetSelectedButton()) {
        // Has to happen before Return, which changes the selection.
        current->OnDeselect();
        current->mSelected = false;
    }
    Return();
    // Backing out returns to the button that opened the options, like the
    // other screens do; the Back button itself keeps choosing "PlayButton".
    Menu* menu = Menu::Instance();
    if (ObjectManager::Instance()->FindByName("OptionsButton") == nullptr) return true;
    // Return has just selected "PlayButton"; clearing its flag keeps it from staying grown beside
    // "OptionsButton".
    if (MenuButton* play = menu->GetSelectedButton()) play->mSelected = false;
    menu->SelectByName("OptionsButton");
    return true;
}

void ReturnMainMenu::Return() {
    Menu::SetCameraEnabled("CameraMenu", true);
    Menu::SetCameraEnabled("CameraSettings", false);
    Menu::Instance()->SelectByName("PlayButton");
    ObjectManager* objects = ObjectManager::Instance();
    GameObject* master = objects->FindByName("MasterVolumeDown");
    if (VolumeDown* down = master ? master->GetComponent<VolumeDown>() : nullptr) down->mReady = false;
    GameObject* play = objects->FindByName("PlayButton");
    // With the flag cleared, that confirmation needs the press let go again before it takes an
    // answer.
    if (ContinueButton* resume = play ? play->GetComponent<ContinueButton>() : nullptr) resume->mConfirmation.mArmed = false;
    mSelected = false;
}
