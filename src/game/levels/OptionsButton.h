#pragma once
#include "game/levels/MenuButton.h"

// Opens the options screen with the master volume selected.
class OptionsButton : public MenuButton {
    VEXLOR_COMPONENT(OptionsButton, MenuButton)

public:
    ~OptionsButton() override = default;
    void PausedUpdate() override;

};
