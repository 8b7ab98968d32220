/*
 * Tallies update events and writes the result to a Text: with a total of 4, the third event gives
 * 3/4.
 */
#include "game/levels/TurretCount.h"

#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/Text.h"

#include <string>

TurretCount::TurretCount() { korb::Listen(this, mHandlers, &TurretCount::OnTurretHUDUpdate); }

TurretCount::~TurretCount() { korb::StopListening<TurretHUDUpdate>(this); }

void TurretCount::Initialize() { mText = mOwner->AddComponent<Text>(); }

void TurretCount::OnTurretHUDUpdate(const TurretHUDUpdate& event) {
    (void)event;
    // The event's content is not read; its arrival alone counts, even when there is no Text to
    // show it.
    ++mCount;
    if (mText) mText->lEnglish = std::to_string(mCount) + "/" + std::to_string(mTotal);
}
