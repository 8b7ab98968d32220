#pragma once
#include "game/levels/MenuButton.h"

// Switches between desktop full screen and the stored window size.
class FullScreen : public MenuButton {
    VEXLOR_COMPONENT(FullScreen, MenuButton)

public:
    ~FullScreen() override = default;
    void Awake() override;
    void PausedUpdate() override;
};
