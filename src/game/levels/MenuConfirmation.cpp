/*
 * Ask is called again each frame while the question is up and keeps its place in three flags. The
 * first call swaps the cameras, later ones wait for the release, select "No" once and then read
 * the answer. Decline undoes the screen and clears all three flags; a confirmed answer leaves them
 * set.
 */
#include "game/levels/MenuConfirmation.h"

#include "game/levels/Menu.h"
#include "game/levels/MenuVisibility.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/GameObject.h"

namespace {
bool PressLetGo() {
    InputManager* input = InputManager::Instance();
    if (input->mController != nullptr && input->GetButton(SDL_CONTROLLER_BUTTON_A) != Pressed) return true;
    const KeyState space = input->GetKey(SDLK_SPACE);
    return space == Up || space == Released;
}
}  // namespace

bool MenuConfirmation::Ask(const std::string& ownerName, const std::string& textName) {
    Menu* menu = Menu::Instance();
    if (!mConfirming) {
        Menu::SetCameraEnabled("CameraMenu", false);
        Menu::SetCameraEnabled("CameraSure", true);
        if (!textName.empty()) MenuVisibility::SetVisible(textName, true);
        mConfirming = true;
        return false;
    }
    // The flag latches, because the answering press itself can make PressLetGo false again.
    if (PressLetGo()) mArmed = true;
    if (!mArmed) return false;
    // Done once per opening, so the player can move off "No" without being pulled back to it.
    if (!mNoSelected) {
        mNoSelected = true;
        menu->SelectByName("No");
    }
    if (!MenuButton::PressedThisFrame()) return false;
    if (menu->mSelected == nullptr || menu->mSelected->mName != "No") return true;
    Decline(ownerName, textName);
    return false;
}

void MenuConfirmation::Decline(const std::string& ownerName, const std::string& textName) {
    Menu* menu = Menu::Instance();
    Menu::SetCameraEnabled("CameraMenu", true);
    Menu::SetCameraEnabled("CameraSure", false);
    if (!textName.empty()) MenuVisibility::SetVisible(textName, false);
    mConfirming = mArmed = mNoSelected = false;
    // With its flag cleared, the answer button shrinks back at its next paused update.
    if (MenuButton* no = menu->GetSelectedButton()) no->mSelected = false;
    menu->SelectByName(ownerName);
}
