/*
 * Reacts to a press in one of two ways, chosen by the menu's mIsMainMenu: a change to the level
 * Overworld, or a closed pause menu and a restarted level.
 */
#include "game/levels/RestartButton.h"

#include "game/levels/Menu.h"
#include "vexlorengine/core/GlobalSettings.h"
#include "vexlorengine/physics/PhysicsSystem.h"

void RestartButton::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (!IsPressed()) return;
    Menu* menu = Menu::Instance();
    GlobalSettings* settings = GlobalSettings::Instance();
    if (menu->mIsMainMenu) {
        settings->ChangeLevel("Overworld");
        // Cleared so that a later press takes the restart path below.
        menu->mIsMainMenu = false;
        return;
    }
    menu->mOpen = false;
    Menu::SetCameraEnabled("MenuCamera", false);
    Menu::SetCameraEnabled("HUD", true);
    settings->RestartLevel();
    // Drops the time spent in the menu, as MenuResume does.
    PhysicsSystem::Instance()->ResetClock();
}
