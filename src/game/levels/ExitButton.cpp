/*
 * Asks for confirmation and stops the main loop on a yes. While the question is open the button
 * gives up its selection, and a refusal restores it.
 */
#include "game/levels/ExitButton.h"

#include "vexlorengine/core/GlobalSettings.h"

void ExitButton::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (!mSelected && !mConfirmation.mConfirming) return;
    if (!PressedThisFrame() && !mConfirmation.mConfirming) return;
    mSelected = false;
    if (mConfirmation.Ask("ExitButton")) {
        GlobalSettings::Instance()->mRunning = false;
    } else if (!mConfirmation.mConfirming) {
        mSelected = true;
    }
}
