/*
 * Switches between desktop full screen and windowed mode on a press, then brings the slider and
 * the state label into line with the new mode.
 */
#include "game/levels/FullScreen.h"

#include "game/levels/MenuHooks.h"
#include "game/levels/MenuVisibility.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/Manager.h"

#include <SDL2/SDL.h>

namespace {
void ToggleSlider() {
    GameObject* slider = ObjectManager::Instance()->FindByName("Fullscreen slider");
    if (slider && MenuHooks::Get().toggleSlider) MenuHooks::Get().toggleSlider(slider);
}

// The slider alone did not say which end meant on.
void ShowState(bool on) { MenuVisibility::ShowSwitchState("FullscreenState", on); }
}  // namespace

void FullScreen::Awake() {
    const bool full = WindowSettings::Instance()->mFullScreen;
    // The slider can only be flipped, not set, so its starting position has to be the full-screen
    // one; a windowed start needs one flip.
    if (!full) ToggleSlider();
    ShowState(full);
}

void FullScreen::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (!IsPressed()) return;
    WindowSettings* window = WindowSettings::Instance();
    if (window->mFullScreen) {
        window->LeaveFullscreen();
    } else {
        if (window->mWindow != nullptr) SDL_SetWindowFullscreen(window->mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
        window->mFullScreen = true;
    }
    ToggleSlider();
    // Reads mFullScreen afresh, so the label follows whatever LeaveFullscreen left there.
    ShowState(window->mFullScreen);
}
