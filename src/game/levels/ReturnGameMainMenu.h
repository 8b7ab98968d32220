#pragma once
#include "game/levels/MenuButton.h"
#include "game/levels/MenuConfirmation.h"

// The "ReturnToMainMenuButton": after confirmation, back to the level "Menu".
class ReturnGameMainMenu : public MenuButton {
    VEXLOR_COMPONENT(ReturnGameMainMenu, MenuButton)

public:
    ~ReturnGameMainMenu() override = default;
    void PausedUpdate() override;
    bool Back() override;
    MenuConfirmation mConfirmation;
};
