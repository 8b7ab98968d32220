/*
 * Reads the pointer through a replaceable function, which starts out empty, so SDL answers until
 * one is assigned.
 */
#include "game/actors/PointerPosition.h"

#include <SDL2/SDL_mouse.h>

std::function<glm::ivec2()>& PointerPosition::Override() {
    static std::function<glm::ivec2()> sOverride;
    return sOverride;
}

glm::ivec2 PointerPosition::Read() {
    if (Override()) return Override()();
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    return glm::ivec2(x, y);
}
