#pragma once
#include "game/levels/MenuButton.h"

// Vertical sync and the frame-rate limiter, switched together.
class VSYNC : public MenuButton {
    VEXLOR_COMPONENT(VSYNC, MenuButton)

public:
    ~VSYNC() override = default;
    void Awake() override;
    void PausedUpdate() override;
    void Edit() override;
    void ToJson(Json::Value& value) override;
    void FromJson(Json::Value& value) override;

    bool mVSYNCEnable = true;
};
