#include "game/levels/FinalDoorOpening.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/LevelManager.h"
#include "vexlorengine/core/MathUtils.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"

#include <algorithm>

FinalDoorOpening::FinalDoorOpening() { korb::Listen(this, mHandlers, &FinalDoorOpening::OnAllObjectivesBeaten); }

FinalDoorOpening::~FinalDoorOpening() { korb::StopListening<AllObjectivesBeaten>(this); }

// Stays enabled for its first frame, which decides whether the door of a
// level entered with its keys already taken stands open.
void FinalDoorOpening::Initialize() {
    mChecked = false;
    mOpening = false;
    mTime = 0.0f;
}

void FinalDoorOpening::OnAllObjectivesBeaten(const AllObjectivesBeaten& event) {
    (void)event;
    StartOpening();
}

// A door opens once: a later report does not lower it again.
void FinalDoorOpening::StartOpening() {
    if (mOpening) return;
    mOpening = true;
    mChecked = true;
    mTime = 0.0f;
    mStartPosition = mOwner->mTransform.mPosition;
    mEndPosition = mStartPosition - glm::vec3(0.0f, mOwner->mTransform.mScale.y + kSinkBelowFloor, 0.0f);
    mEnabled = true;
}

bool FinalDoorOpening::LevelObjectivesBeaten() {
    GameObject* durvo = FindObject("Durvo");
    LevelManager* manager = durvo != nullptr ? durvo->GetComponent<LevelManager>() : nullptr;
    if (manager == nullptr || manager->mObjectives.mEntries.empty()) return false;
    return std::all_of(manager->mObjectives.mEntries.begin(), manager->mObjectives.mEntries.end(),
                       [](const auto& entry) { return entry.second; });
}

void FinalDoorOpening::StandOpenWhenAlreadyBeaten() {
    mChecked = true;
    if (!LevelObjectivesBeaten()) {
        mEnabled = false;
        return;
    }
    StartOpening();
    mTime = 1.0f;
    MoveAlong(1.0f);
    mEnabled = false;
}

void FinalDoorOpening::MoveAlong(float t) {
    glm::vec3& position = mOwner->mTransform.mPosition;
    position.x = LerpEaseInOut(mStartPosition.x, mEndPosition.x, t);
    position.y = LerpEaseInOut(mStartPosition.y, mEndPosition.y, t);
    position.z = LerpEaseInOut(mStartPosition.z, mEndPosition.z, t);
    mOwner->mTransform.Update();
}

void FinalDoorOpening::Update() {
    if (!mChecked) {
        StandOpenWhenAlreadyBeaten();
        return;
    }
    mTime += kOpeningSpeed * FrameDt();
    // Clamped so a long frame cannot push the door past its end.
    MoveAlong(std::min(mTime, 1.0f));
    if (mTime >= 1.0f) mEnabled = false;
}
