#pragma once
// Leaves the pause menu for the game: the menu closes, the HUD returns and
// the physics clock forgets the paused time.
namespace MenuResume {
void Resume();
}  // namespace MenuResume
