/*
 * Swaps the menu's cameras for the credits camera and back, with menu navigation locked meanwhile.
 * A press goes through Toggle, and while the credits show, each paused frame moves them along
 * their path.
 */
#include "game/levels/CreditsButton.h"

#include "game/levels/Menu.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/physics/Path3D.h"

namespace {
Path3D* CreditsPath() {
    GameObject* credits = ObjectManager::Instance()->FindByName("CreditsObject");
    return credits ? credits->GetComponent<Path3D>() : nullptr;
}
}  // namespace

void CreditsButton::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (IsPressed()) Toggle();
    if (!mShowing) return;
    if (Path3D* path = CreditsPath()) path->FollowLoop();
}

void CreditsButton::Toggle() {
    mShowing = !mShowing;
    Menu::SetCameraEnabled("CameraMenu", !mShowing);
    Menu::SetCameraEnabled("CameraMenuBackground", !mShowing);
    Menu::SetCameraEnabled("DurvoCamera", !mShowing);
    Menu::SetCameraEnabled("CreditsCamera", mShowing);
    Menu::Instance()->mNavigationLocked = mShowing;
    // Rewinds on showing as well as hiding, so the credits start from the beginning even after
    // Close, which leaves the path's time alone.
    if (Path3D* path = CreditsPath()) path->mCurrentTime = 0.0f;
}

bool CreditsButton::Back() {
    if (!mShowing) return false;
    Toggle();
    return true;
}

// Unlike Toggle, leaves CameraMenu and CameraMenuBackground as they are.
void CreditsButton::Close() {
    mShowing = false;
    Menu::SetCameraEnabled("DurvoCamera", true);
    Menu::SetCameraEnabled("CreditsCamera", false);
    Menu::Instance()->mNavigationLocked = false;
}
