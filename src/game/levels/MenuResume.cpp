/*
 * Hands the screen from the menu's camera to the HUD's and updates the shared Menu and
 * PhysicsSystem instances.
 */
#include "game/levels/MenuResume.h"

#include "game/levels/Menu.h"
#include "vexlorengine/physics/PhysicsSystem.h"

namespace MenuResume {
void Resume() {
    Menu::Instance()->mOpen = false;
    Menu::SetCameraEnabled("MenuCamera", false);
    Menu::SetCameraEnabled("HUD", true);
    PhysicsSystem::Instance()->ResetClock();
}
}  // namespace MenuResume
