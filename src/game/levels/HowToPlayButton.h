#pragma once
#include "game/levels/MenuButton.h"

// Shows and hides the controls screen for the connected input device.
class HowToPlayButton : public MenuButton {
    VEXLOR_COMPONENT(HowToPlayButton, MenuButton)

public:
    ~HowToPlayButton() override = default;
    void PausedUpdate() override;
    void Close() override;
    bool Back() override;

    bool mShowing = false;

private:
    void Show(bool showing);
    void ShowControls(bool visible);
};
