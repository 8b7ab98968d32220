/*
 * Turns contact with the portal into prompt events and, on the action press, into a change of
 * world. Going in takes effect at once: ToggleWorld sets the effect, starts the fade, sends the
 * event and enables the manager. Going out normally just starts the fade, and the manager's Update
 * ends the TV world once the line has run down.
 */
#include "game/levels/tvworld/TVPortal.h"

#include "game/actors/events/GameEvents.h"
#include "game/levels/tvworld/TubeTVLevelManager.h"
#include "vexlorengine/core/InputManager.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/PostProcessing.h"
#include "vexlorengine/graphics/TubeTV.h"
#include "vexlorengine/physics/Collider.h"

namespace {

void SendColliding(bool colliding) {
    CollidingPortalEvent event(colliding);
    EventDispatcher::Instance()->Trigger(event);
}

bool IsPlayer(const Collider* other) { return other && other->mOwner && other->mOwner->mTag.HasTag("Player"); }

}  // namespace

bool TVPortal::ActionPressed() {
    InputManager* input = InputManager::Instance();
    // A controller takes over completely: the E key is not read while mController is set.
    if (input->mController) return input->GetButton(SDL_CONTROLLER_BUTTON_A) == Pressed;
    return input->GetKey(SDLK_e) == Pressed;
}

void TVPortal::OnCollisionStay(Collider* other) {
    SendColliding(true);
    if (!IsPlayer(other) || !ActionPressed()) return;
    // Follows the true sent above, so the last state sent on the frame of the press is false.
    SendColliding(false);
    ToggleWorld(other->mOwner);
}

void TVPortal::ToggleWorld(GameObject* vehicle) {
    TubeTVLevelManager* manager = vehicle->GetComponent<TubeTVLevelManager>();
    if (!manager) return;
    const bool leaving = manager->mInTVWorld;
    // Flips before any fade has finished, so a press during a fade out counts as going in and
    // starts a fade in from 0.
    manager->mInTVWorld = !leaving;
    TubeTV* effect = manager->mEffect;
    if (leaving) {
        if (effect) {
            TubeTVLevelManager::StartFade(effect->ScreenType, effect->TimerShiftLine, false);
        } else {
            // No fade can end the TV world: it ends now, or the normal world stays hidden.
            manager->EndTVWorld();
        }
        return;
    }
    PostProcessing::Instance()->SetEffect(TubeTVEffect);
    if (effect) TubeTVLevelManager::StartFade(effect->ScreenType, effect->TimerShiftLine, true);
    ChangeTVWorldEvent entered(true);
    EventDispatcher::Instance()->Trigger(entered);
    // EndTVWorld leaves the manager disabled, and its Update is what advances the fade.
    manager->mEnabled = true;
}

void TVPortal::OnCollisionExit(Collider* other) {
    if (IsPlayer(other)) SendColliding(false);
}
