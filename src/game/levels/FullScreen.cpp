/*
 * Toggles the window mode on a press and keeps a slider object in step with it through a menu
 * hook.
 */
#include "game/levels/FullScreen.h"

#include "game/levels/MenuHooks.h"
#include "vexlorengine/core/WindowSettings.h"
#include "vexlorengine/ecs/Manager.h"

#include <SDL2/SDL.h>

namespace {
void ToggleSlider() {
    GameObject* slider = ObjectManager::Instance()->FindByName("Fullscreen slider");
    if (slider && MenuHooks::Get().toggleSlider) MenuHooks::Get().toggleSlider(slider);
}
}  // namespace

// The slider is expected to start in its full-screen position, so a windowed start flips it once
// to match.
void FullScreen::Awake() {
    if (!WindowSettings::Instance()->mFullScreen) ToggleSlider();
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
}
