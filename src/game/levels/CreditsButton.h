#pragma once
#include "game/levels/MenuButton.h"

// Shows and hides the credits, which run along the path of "CreditsObject".
class CreditsButton : public MenuButton {
    VEXLOR_COMPONENT(CreditsButton, MenuButton)

public:
    ~CreditsButton() override = default;
    void PausedUpdate() override;
    void Close() override;
    bool Back() override;

    bool mShowing = false;

private:
    void Toggle();
};
