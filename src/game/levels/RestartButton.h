#pragma once
#include "game/levels/MenuButton.h"

// Restarts the current level, or from the main menu goes to the overworld keeping the progress.
class RestartButton : public MenuButton {
    VEXLOR_COMPONENT(RestartButton, MenuButton)

public:
    ~RestartButton() override = default;
    void PausedUpdate() override;

};
