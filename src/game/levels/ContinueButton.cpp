/*
 * Acts on a press of space or controller A while selected. Outside the main menu it resumes the
 * game at once; inside, it opens a confirmation that is polled each paused frame, and a yes calls
 * the startNewGame hook.
 */
#include "game/levels/ContinueButton.h"

#include "game/levels/Menu.h"
#include "game/levels/MenuHooks.h"
#include "game/levels/MenuResume.h"
#include "game/levels/MenuVisibility.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/core/InputManager.h"

namespace {
const char* const kNewGameText = "newGameText";
}

void ContinueButton::Awake() { MenuVisibility::SetVisible(kNewGameText, false); }

void ContinueButton::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (!mSelected && !mConfirmation.mConfirming) return;
    InputManager* input = InputManager::Instance();
    const bool controllerA = input->mController != nullptr && input->GetButton(SDL_CONTROLLER_BUTTON_A) == Pressed;
    if (!controllerA && input->GetKey(SDLK_SPACE) != Pressed && !mConfirmation.mConfirming) {
        // A selected frame without a press arms the button; the main menu ignores presses until
        // then.
        mConfirmation.mArmed = true;
        return;
    }
    if (!Menu::Instance()->mIsMainMenu) {
        MenuResume::Resume();
        return;
    }
    if (mConfirmation.mArmed) ActInMainMenu();
}

void ContinueButton::ActInMainMenu() {
    // The selection stays dropped while the question is open, so PausedUpdate gets back here
    // through mConfirming alone; it returns when the question ends without a yes.
    mSelected = false;
    if (mConfirmation.Ask(mOwner->mName, kNewGameText)) {
        if (MenuHooks::Get().startNewGame) MenuHooks::Get().startNewGame();
    } else if (!mConfirmation.mConfirming) {
        mSelected = true;
    }
}

bool ContinueButton::Back() {
    if (!mConfirmation.mConfirming) return false;
    mConfirmation.Decline(mOwner->mName, kNewGameText);
    return true;
}
