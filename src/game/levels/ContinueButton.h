#pragma once
#include "game/levels/MenuButton.h"
#include "game/levels/MenuConfirmation.h"

// The "PlayButton": resumes a paused game; in the main menu it asks, then starts a new game.
class ContinueButton : public MenuButton {
    VEXLOR_COMPONENT(ContinueButton, MenuButton)

public:
    ~ContinueButton() override = default;
    void PausedUpdate() override;
    bool Back() override;
    void Awake() override;

    MenuConfirmation mConfirmation;

private:
    void ActInMainMenu();
};
