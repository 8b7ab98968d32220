#pragma once
/*
 * MenuHooks: the calls the menu makes into classes it does not own (the
 * level manager's new game, the options sliders). Whoever registers those
 * classes installs the hooks; an empty hook does nothing.
 */
#include <functional>

class GameObject;

struct MenuHooks {
    static MenuHooks& Get();

    // The main menu's confirmed "new game".
    std::function<void()> startNewGame;
    // Flips the switch shown by the object's slider.
    std::function<void(GameObject*)> toggleSlider;
};
