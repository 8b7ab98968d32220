/*
 * Moves the owner down when AllObjectivesBeaten arrives. The handler stores both ends of the move
 * and enables the component; Update eases between them and disables it at the end.
 */
#include "game/levels/FinalDoorOpening.h"

#include "game/actors/ActorLookup.h"
#include "vexlorengine/core/MathUtils.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"

#include <algorithm>

FinalDoorOpening::FinalDoorOpening() { korb::Listen(this, mHandlers, &FinalDoorOpening::OnAllObjectivesBeaten); }

FinalDoorOpening::~FinalDoorOpening() { korb::StopListening<AllObjectivesBeaten>(this); }

void FinalDoorOpening::Initialize() {
    mEnabled = false;
    EventDispatcher::Instance()->Trigger(AllObjectivesBeaten());
}

void FinalDoorOpening::OnAllObjectivesBeaten(const AllObjectivesBeaten& event) {
    (void)event;
    mTime = 0.0f;
    mStartPosition = mOwner->mTransform.mPosition;
    // A door with a y scale of 6 standing at y 3 ends at 3 - 6 = -3.
    mEndPosition = mStartPosition - glm::vec3(0.0f, mOwner->mTransform.mScale.y, 0.0f);
    mEnabled = true;
}

void FinalDoorOpening::Update() {
    mTime += kOpeningSpeed * FrameDt();
    // Clamped so a long frame cannot push the door past its end.
    const float t = std::min(mTime, 1.0f);
    glm::vec3& position = mOwner->mTransform.mPosition;
    position.x = LerpEaseInOut(mStartPosition.x, mEndPosition.x, t);
    position.y = LerpEaseInOut(mStartPosition.y, mEndPosition.y, t);
    position.z = LerpEaseInOut(mStartPosition.z, mEndPosition.z, t);
    mOwner->mTransform.Update();
    // Tested after the position is written, so the last update still places the door with t = 1
    // before it stops.
    if (mTime >= 1.0f) mEnabled = false;
}
