/*
 * Turns SDL events into states for keys, controller buttons and mouse buttons that go Up, Pressed,
 * Held, Released, with Pressed and Released lasting one update. Update first ages the states of
 * the previous call and then applies the new events, so game logic has to run after it. A release
 * that arrives in the same update as its press is put off to the next one; otherwise a quick tap
 * would not be seen as Pressed. Sticks and triggers are read directly from the open controller.
 */
#include "vexlorengine/core/InputManager.h"

#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/core/WindowSettings.h"

#include <algorithm>

namespace {
void AdvanceKey(KeyState& state) {
    if (state == Pressed) state = Held;
    else if (state == Released) state = Up;
}

void AdvanceMouseButton(int& state) {
    if (state == Pressed) state = Held;
    else if (state == Released) state = Up;
}

// Side buttons share index 2 with the middle button.
int MouseButtonIndex(uint8_t button) {
    if (button == SDL_BUTTON_LEFT) return 0;
    if (button == SDL_BUTTON_RIGHT) return 1;
    return 2;
}

int& MouseButtonState(InputManager& input, int index) {
    if (index == 0) return input.mMouseLeft;
    if (index == 1) return input.mMouseRight;
    return input.mMouseMiddle;
}

template <class T>
void Forget(std::vector<T>& list, T value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
} // namespace

InputManager* InputManager::Instance() {
    static InputManager input;
    return &input;
}

// Hands out a reference, so a caller can overwrite the state, as GlobalSettings::TakeChordKeys
// does.
KeyState& InputManager::GetKey(int keyCode) { return mKeys[keyCode]; }

KeyState& InputManager::GetButton(uint8_t button) { return mButtons[button]; }

bool InputManager::IsButtonPressed(uint8_t button) { return GetButton(button) == Pressed; }

float InputManager::NormalizeStickAxis(int16_t value) {
    // int16_t reaches -32768 but only 32767, so each side has its own divisor and the ends are
    // exactly -1 and 1. A value of 9000 gives about 0.27 and falls in the dead zone; 16384 gives
    // about 0.5 and passes unscaled.
    float v = value > 0 ? value / 32767.0f : value / 32768.0f;
    if (v > -0.3f && v < 0.3f) v = 0.0f;
    return v;
}

float InputManager::NormalizeTrigger(int16_t value) { return value / 32767.0f; }

void InputManager::Update() {
    AdvanceStates();
    while (SDL_PollEvent(&mEvent)) {
        HandleEvent(mEvent);
    }
    WindowSettings* window = WindowSettings::Instance();
    // Recentred each update while locked, so the pointer does not stop at the window's edge;
    // without focus it is left to other windows.
    if (mLockMouse && mFocused && window->mWindow != nullptr) {
        SDL_WarpMouseInWindow(window->mWindow, window->mWidth / 2, window->mHeight / 2);
    }
}

void InputManager::AdvanceStates() {
    // The key's state already holds its last event of the previous update, so
    // it alone decides: up then down again within one frame is still held.
    for (int32_t key : mWentDown) AdvanceKey(mKeys[key]);
    // A key in both lists is aged twice without harm: Pressed becomes Held and stays there,
    // Released becomes Up.
    for (int32_t key : mWentUp) AdvanceKey(mKeys[key]);
    mWentDown.clear();
    mWentUp.clear();

    AdvanceMouseButton(mMouseLeft);
    AdvanceMouseButton(mMouseRight);
    AdvanceMouseButton(mMouseMiddle);
    mMouseWheel = 0;
    mMouseMotion = glm::vec2(0.0f, 0.0f);

    for (auto& entry : mButtons) {
        if (entry.second == Pressed) entry.second = Held;
        else if (entry.second == Released) entry.second = Up;
    }
    // Has to follow the ageing, which would turn a Released set earlier straight into Up. A tap
    // thus reads Pressed, Released, Up over three updates.
    ApplyDeferredReleases();
}

void InputManager::ApplyDeferredReleases() {
    for (int32_t key : mKeysReleasedLater) {
        mKeys[key] = Released;
        // Queued again so that the next AdvanceStates moves the key on to Up; the list must
        // already have been cleared.
        mWentUp.push_back(key);
    }
    mKeysReleasedLater.clear();
    for (uint8_t button : mButtonsReleasedLater) mButtons[button] = Released;
    mButtonsReleasedLater.clear();
    for (int index = 0; index < 3; ++index) {
        if (mMouseReleasedLater[index]) MouseButtonState(*this, index) = Released;
        mMouseReleasedLater[index] = false;
    }
}

// A release of a key that went down in this same update waits for the next.
void InputManager::ReleaseKey(int32_t key) {
    KeyState& state = mKeys[key];
    if (state == Pressed) {
        if (std::find(mKeysReleasedLater.begin(), mKeysReleasedLater.end(), key) == mKeysReleasedLater.end())
            mKeysReleasedLater.push_back(key);
        return;
    }
    state = Released;
    mWentUp.push_back(key);
}

// Needs no counterpart to mWentUp, because AdvanceStates walks all of mButtons.
void InputManager::ReleaseControllerButton(uint8_t button) {
    KeyState& state = mButtons[button];
    if (state == Pressed) {
        if (std::find(mButtonsReleasedLater.begin(), mButtonsReleasedLater.end(), button) ==
            mButtonsReleasedLater.end())
            mButtonsReleasedLater.push_back(button);
        return;
    }
    state = Released;
}

void InputManager::ReleaseMouseButton(uint8_t button) {
    const int index = MouseButtonIndex(button);
    int& state = MouseButtonState(*this, index);
    if (state == Pressed) mMouseReleasedLater[index] = true;
    else state = Released;
}

void InputManager::HandleEvent(const SDL_Event& event) {
    // The observer gets the event before any state changes.
    if (mEventObserver) mEventObserver(event);

    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        mController = SDL_GameControllerOpen(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (mController != nullptr) SDL_GameControllerClose(mController);
        mController = nullptr;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        // Auto-repeat would otherwise turn a held key back into Pressed.
        if (event.key.repeat == 0) {
            mKeys[event.key.keysym.sym] = Pressed;
            mWentDown.push_back(event.key.keysym.sym);
            // Down, up, down in one update ends with the key down, so the postponed release is
            // withdrawn.
            Forget(mKeysReleasedLater, static_cast<int32_t>(event.key.keysym.sym));
        }
        break;
    case SDL_KEYUP:
        ReleaseKey(event.key.keysym.sym);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        mButtons[event.cbutton.button] = Pressed;
        Forget(mButtonsReleasedLater, event.cbutton.button);
        break;
    case SDL_CONTROLLERBUTTONUP:
        ReleaseControllerButton(event.cbutton.button);
        break;
    case SDL_MOUSEBUTTONDOWN:
        MouseButtonState(*this, MouseButtonIndex(event.button.button)) = Pressed;
        mMouseReleasedLater[MouseButtonIndex(event.button.button)] = false;
        break;
    case SDL_MOUSEBUTTONUP:
        ReleaseMouseButton(event.button.button);
        break;
    case SDL_MOUSEWHEEL:
        // Only the direction is kept: 1 for up, 2 for down, and 0 after the next AdvanceStates.
        if (event.wheel.y > 0) mMouseWheel = 1;
        else if (event.wheel.y < 0) mMouseWheel = 2;
        break;
    case SDL_MOUSEMOTION:
        mMouseMotion = glm::vec2(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
        break;
    case SDL_QUIT:
        GlobalSettings::Instance()->mRunning = false;
        break;
    default:
        break;
    }
    // Runs after every event of any type; an update without events keeps the last axis values.
    ReadControllerAxes();
}

void InputManager::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_RESIZED:
        if (mResizeHandler) {
            WindowSettings* window = WindowSettings::Instance();
            mResizeHandler(window->mWidth, window->mHeight);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        mFocused = true;
        GlobalSettings::Instance()->mFocused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        mFocused = false;
        GlobalSettings::Instance()->mFocused = false;
        break;
    default:
        break;
    }
}

void InputManager::ReadControllerAxes() {
    if (mController == nullptr) return;
    mLeftStick.x = NormalizeStickAxis(SDL_GameControllerGetAxis(mController, SDL_CONTROLLER_AXIS_LEFTX));
    // SDL's vertical axis grows downwards; the sign is turned so that pushing up is positive.
    mLeftStick.y = -NormalizeStickAxis(SDL_GameControllerGetAxis(mController, SDL_CONTROLLER_AXIS_LEFTY));
    mRightStick.x = NormalizeStickAxis(SDL_GameControllerGetAxis(mController, SDL_CONTROLLER_AXIS_RIGHTX));
    mRightStick.y = -NormalizeStickAxis(SDL_GameControllerGetAxis(mController, SDL_CONTROLLER_AXIS_RIGHTY));
    mLeftTrigger = NormalizeTrigger(SDL_GameControllerGetAxis(mController, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    mRightTrigger = NormalizeTrigger(SDL_GameControllerGetAxis(mController, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
}
