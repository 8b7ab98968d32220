#include "game/actors/PointerPosition.h"

#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/core/WindowSettings.h"

#include <SDL2/SDL_mouse.h>

std::function<glm::ivec2()>& PointerPosition::Override() {
    static std::function<glm::ivec2()> sOverride;
    return sOverride;
}

glm::ivec2 PointerPosition::Read() {
    if (Override()) return Override()();
    // A free pointer (the editor overlay has it) is not re-centred: its
    // offset is no movement of this frame, and aiming with it spun the turret.
    WindowSettings* window = WindowSettings::Instance();
    if (!InputManager::Instance()->mLockMouse) return glm::ivec2(window->mWidth / 2, window->mHeight / 2);
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    return glm::ivec2(x, y);
}
