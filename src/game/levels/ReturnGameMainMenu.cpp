/*
 * Runs the button through its confirmation: a press opens the question, later frames keep asking,
 * and a yes changes the level and closes the menu.
 */
#include "game/levels/ReturnGameMainMenu.h"

#include "game/levels/Menu.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/GameObject.h"

void ReturnGameMainMenu::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (!mSelected && !mConfirmation.mConfirming) return;
    if (!PressedThisFrame() && !mConfirmation.mConfirming) {
        // A frame selected without a press arms the button, so a press carried over from elsewhere
        // cannot open the question.
        mConfirmation.mArmed = true;
        return;
    }
    mSelected = false;
    if (!mConfirmation.mArmed) return;
    if (mConfirmation.Ask("ReturnToMainMenuButton")) {
        GlobalSettings::Instance()->ChangeLevel("Menu");
        Menu::Instance()->mOpen = false;
    } else if (!mConfirmation.mConfirming) {
        // Reached only after "No", since the opening call leaves mConfirming true.
        mSelected = true;
    }
}

bool ReturnGameMainMenu::Back() {
    if (!mConfirmation.mConfirming) return false;
    mConfirmation.Decline(mOwner->mName);
    return true;
}
