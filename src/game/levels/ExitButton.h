#pragma once
#include "game/levels/MenuButton.h"
#include "game/levels/MenuConfirmation.h"

// The "ExitButton": after confirmation the main loop ends.
class ExitButton : public MenuButton {
    VEXLOR_COMPONENT(ExitButton, MenuButton)

public:
    ~ExitButton() override = default;
    void PausedUpdate() override;
    bool Back() override;
    MenuConfirmation mConfirmation;
};
