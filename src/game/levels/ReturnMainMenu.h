#pragma once
#include "game/levels/MenuButton.h"

// The back button of the options screen.
class ReturnMainMenu : public MenuButton {
    VEXLOR_COMPONENT(ReturnMainMenu, MenuButton)

public:
    ~ReturnMainMenu() override = default;
    void PausedUpdate() override;
    bool Back() override;

private:
    void Return();

};
