/*
 * Swaps the menu camera for the controls camera and reveals the controls of the device in use,
 * with navigation locked meanwhile. A press flips the state, and Back reports whether there was
 * anything to hide.
 */
#include "game/levels/HowToPlayButton.h"

#include "game/levels/Menu.h"
#include "game/levels/MenuVisibility.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"

void HowToPlayButton::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (IsPressed()) Show(!mShowing);
}

void HowToPlayButton::Show(bool showing) {
    mShowing = showing;
    Menu::SetCameraEnabled("CameraMenu", !mShowing);
    Menu::SetCameraEnabled("ControlsCamera", mShowing);
    Menu::Instance()->mNavigationLocked = mShowing;
    ShowControls(mShowing);
}

bool HowToPlayButton::Back() {
    if (!mShowing) return false;
    Show(false);
    return true;
}

// Unlike Show(false), does not switch CameraMenu on.
void HowToPlayButton::Close() {
    mShowing = false;
    Menu::SetCameraEnabled("ControlsCamera", false);
    Menu::Instance()->mNavigationLocked = false;
    ShowControls(false);
}

// The group is chosen anew on each call, by whether a controller is present; its direct children
// are switched, not the group object itself.
void HowToPlayButton::ShowControls(bool visible) {
    const bool controller = InputManager::Instance()->mController != nullptr;
    GameObject* group = ObjectManager::Instance()->FindByName(controller ? "ControllerControls" : "KeyboardControls");
    if (!group) return;
    for (GameObject* child : group->mChildList) MenuVisibility::SetVisible(child, visible);
}
