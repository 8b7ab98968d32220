/*
 * The flag, the swap interval and the frame-rate limiter are kept in step: waking copies the
 * limiter's state into the other two, and a press flips the flag and writes it to both. The slider
 * and the on/off words then follow.
 */
#include "game/levels/VSYNC.h"

#include "game/levels/MenuHooks.h"
#include "game/levels/MenuVisibility.h"
#include "vexlorengine/core/FrameRateController.h"
#include "vexlorengine/ecs/Manager.h"

#include <SDL2/SDL.h>
#include <imgui.h>

namespace {
void ToggleSlider() {
    GameObject* slider = ObjectManager::Instance()->FindByName("Vsync slider");
    // Calling an empty std::function throws, so the hook is tested first.
    if (slider && MenuHooks::Get().toggleSlider) MenuHooks::Get().toggleSlider(slider);
}

// The slider alone did not say which end meant on.
void ShowState(bool on) { MenuVisibility::ShowSwitchState("VsyncState", on); }
}  // namespace

void VSYNC::Awake() {
    mVSYNCEnable = FrameRateController::Instance()->mFrameRateLimited;
    ShowState(mVSYNCEnable);
    if (mVSYNCEnable) {
        // In SDL, 1 waits for the vertical retrace and 0 swaps at once.
        SDL_GL_SetSwapInterval(1);
        return;
    }
    SDL_GL_SetSwapInterval(0);
    // The hook flips the slider rather than setting it, so it runs only for off and relies on the
    // slider starting at on.
    ToggleSlider();
}

void VSYNC::PausedUpdate() {
    MenuButton::PausedUpdate();
    if (!IsPressed()) return;
    mVSYNCEnable = !mVSYNCEnable;
    SDL_GL_SetSwapInterval(mVSYNCEnable ? 1 : 0);
    FrameRateController::Instance()->mFrameRateLimited = mVSYNCEnable;
    ToggleSlider();
    ShowState(mVSYNCEnable);
}

void VSYNC::Edit() {
    MenuButton::Edit();
    ImGui::Checkbox("mVSYNCEnable", &mVSYNCEnable);
}

void VSYNC::ToJson(Json::Value& value) {
    MenuButton::ToJson(value);
    value["mVSYNCEnable"] = mVSYNCEnable;
}

// The flag follows the frame-rate controller at wake-up; only the
// neighbours are read.
void VSYNC::FromJson(Json::Value& value) { MenuButton::FromJson(value); }
