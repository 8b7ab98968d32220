/*
 * Asks before quitting: a press while selected opens the confirmation, and a yes clears mRunning.
 */
#include "game/levels/ExitButton.h"

#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/ecs/GameObject.h"

void ExitButton::PausedUpdate() {
    MenuButton::PausedUpdate();
    // An open question must still be polled, although asking it dropped the selection.
    if (!mSelected && !mConfirmation.mConfirming) return;
    if (!PressedThisFrame() && !mConfirmation.mConfirming) return;
    mSelected = false;
    if (mConfirmation.Ask("ExitButton")) {
        GlobalSettings::Instance()->mRunning = false;
    } else if (!mConfirmation.mConfirming) {
        mSelected = true;
    }
}

bool ExitButton::Back() {
    if (!mConfirmation.mConfirming) return false;
    mConfirmation.Decline(mOwner->mName);
    return true;
}
