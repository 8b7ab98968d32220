#pragma once
/*
 * InputManager: SDL's event stream turned into per-frame states that
 * components poll. Updated once at the start of every frame, before any
 * logic. Keeps the pointer centred while the mouse is locked.
 */
#include "vexlorengine/core/KeyState.h"

#include <SDL2/SDL.h>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <vector>

class InputManager {
public:
    static InputManager* Instance();

    void Update();

    KeyState& GetKey(int keyCode);
    KeyState& GetButton(uint8_t button);
    bool IsButtonPressed(uint8_t button);

    // Stick axis value as SDL reports it to -1..1 with the 0.3 dead zone.
    static float NormalizeStickAxis(int16_t value);
    static float NormalizeTrigger(int16_t value);

    // Every event reaches the editor GUI first; it is installed once the GUI exists.
    std::function<void(const SDL_Event&)> mEventObserver;
    // Called for SDL_WINDOWEVENT_RESIZED with the configured size.
    std::function<void(int, int)> mResizeHandler;

    bool mFocused = true;
    SDL_Event mEvent{};
    SDL_GameController* mController = nullptr;
    bool mLockMouse = true;
    std::map<int32_t, KeyState> mKeys;
    std::map<uint8_t, KeyState> mButtons;
    glm::vec2 mLeftStick{0.0f, 0.0f};
    float mLeftTrigger = 0.0f;
    glm::vec2 mRightStick{0.0f, 0.0f};
    float mRightTrigger = 0.0f;
    int mMouseLeft = Up;
    int mMouseRight = Up;
    int mMouseMiddle = Up;
    int mMouseWheel = 0;
    glm::vec2 mMouseMotion{0.0f, 0.0f};

private:
    void AdvanceStates();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void ReadControllerAxes();

    void ReleaseKey(int32_t key);
    void ReleaseMouseButton(uint8_t button);
    void ReleaseControllerButton(uint8_t button);
    void ApplyDeferredReleases();

    std::vector<int32_t> mWentDown;
    std::vector<int32_t> mWentUp;
    // Pressed and released between two updates: the press is read for one
    // frame, the release is applied by the next update. A slow frame would
    // otherwise swallow a whole key stroke.
    std::vector<int32_t> mKeysReleasedLater;
    std::vector<uint8_t> mButtonsReleasedLater;
    bool mMouseReleasedLater[3] = {false, false, false};
};
