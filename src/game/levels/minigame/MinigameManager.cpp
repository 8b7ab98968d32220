/*
 * Tracks how many boards and planes exist and how many are down, and declares the minigame
 * finished when none is left. A TargetBeaten event raises a down count, while a target lost
 * without a hit lowers a total; both paths send the new counts and call CheckAllDown. That sets
 * mAllDown, after which Update waits mTimeAfterEnd and triggers the showcase of "FinalPortal"
 * once. A time-up sets mTimeUp instead, and from then on CheckAllDown does nothing.
 */
#include "game/levels/minigame/MinigameManager.h"

#include "game/actors/ActorLookup.h"
#include "game/levels/minigame/MinigameAddTime.h"
#include "game/levels/minigame/MinigameJson.h"
#include "game/levels/minigame/MinigameTarget.h"
#include "game/levels/minigame/MinigameTimer.h"
#include "vexlorengine/core/Random.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/Text.h"
#include "vexlorengine/physics/RigidBody.h"

#include <imgui.h>
#include <iostream>
#include <string>

namespace {

const char* const kLabelArchetype = "AddTime";

// Scales a random integer so that Random::kMax maps to range itself and 0 to 0.
float Draw(float range) { return static_cast<float>(Random::Next15()) * range / static_cast<float>(Random::kMax); }

}  // namespace

MinigameManager::MinigameManager() {
    korb::Listen(this, mHandlers, &MinigameManager::OnTargetBeaten);
    korb::Listen(this, mHandlers, &MinigameManager::OnMinigameFinished);
}

MinigameManager::~MinigameManager() {
    korb::StopListening<TargetBeaten>(this);
    korb::StopListening<MinigameFinished>(this);
}

void MinigameManager::Awake() {
    mBoards = mPlanes = mBoardsDown = mPlanesDown = mScore = 0;
    mEndClock = 0.0f;
    // The delay before the portal comes from the timer object if the level has one, otherwise from
    // the default.
    MinigameTimer* timer = FindObjectComponent<MinigameTimer>("TimerHUD");
    mTimeAfterEnd = timer ? timer->mTimeAfterEnd : kDefaultTimeAfterEnd;
    mPortalShown = mAllDown = mTimeUp = false;
    CountTargets();
    SendCounts(TargetBoard);
    SendCounts(TargetPlane);
}

// Rebuilds mStanding but only adds to mBoards and mPlanes, so the caller must zero those two
// first.
void MinigameManager::CountTargets() {
    mStanding.clear();
    const std::vector<GameObject*>& tagged = ObjectManager::Instance()->FindByTag(MinigameTarget::kTag);
    if (tagged.empty()) {
        std::cout << "Warning: Couldn't find tag: (" << MinigameTarget::kTag << ")" << std::endl;
        return;
    }
    for (GameObject* object : tagged) {
        MinigameTarget* target = object->GetComponent<MinigameTarget>();
        // Only targets that can still be shot count.
        if (!target || !object->mAlive || !target->mEnabled || target->mHit) continue;
        if (target->mTargetType == TargetBoard) {
            ++mBoards;
        } else if (target->mTargetType == TargetPlane) {
            ++mPlanes;
        } else {
            continue;
        }
        // The type is kept with the id because DropLostTargets still needs it when the object can
        // no longer be found.
        mStanding[object->mId] = target->mTargetType;
    }
    if (mBoards + mPlanes == 0) std::cout << "Minigame without targets: only the time-up can end it" << std::endl;
}

void MinigameManager::SendCounts(int type) const {
    MinigameHUDUpdate update(type, type == TargetPlane ? mPlanes : mBoards,
                             type == TargetPlane ? mPlanesDown : mBoardsDown);
    EventDispatcher::Instance()->Trigger(update);
}

// A type that is neither board nor plane still scores its points and throws a label, with the
// number 0.
void MinigameManager::OnTargetBeaten(const TargetBeaten& event) {
    int labelNumber = 0;
    if (event.mType == TargetPlane) {
        ++mPlanesDown;
        SendCounts(TargetPlane);
        labelNumber = 5;
    } else if (event.mType == TargetBoard) {
        ++mBoardsDown;
        SendCounts(TargetBoard);
        labelNumber = 3;
    }
    mScore += event.mPoints;
    CheckAllDown();
    ThrowLabel(event, labelNumber);
}

void MinigameManager::OnMinigameFinished(const MinigameFinished& event) {
    // The manager also hears the event it sends itself from CheckAllDown; that one carries false
    // and must not count as a time-up.
    if (event.mTimeRanOut) mTimeUp = true;
}

void MinigameManager::CheckAllDown() {
    // Without any target there is nothing to bring down: only the time-up ends it.
    if (mAllDown || mTimeUp || mBoards + mPlanes == 0) return;
    // Both kinds must be complete: with 3 boards and 2 planes, 3 boards and 1 plane down is not
    // enough. If the last plane is then lost, mPlanes falls to 1 and the test passes.
    if (mPlanesDown < mPlanes || mBoardsDown < mBoards) return;
    // Set before the event goes out, so a later or nested call returns early and the end is
    // announced once.
    mAllDown = true;
    MinigameFinished finished(false);
    EventDispatcher::Instance()->Trigger(finished);
}

void MinigameManager::ThrowLabel(const TargetBeaten& event, int labelNumber) const {
    Archetype* archetype = ObjectManager::Instance()->FindArchetype(kLabelArchetype);
    if (!archetype) {
        std::cout << "ERROR: MinigameManager: no archetype " << kLabelArchetype << ", the label is skipped" << std::endl;
        return;
    }
    GameObject* label = archetype->Instantiate(event.mPosition);
    if (!label) return;
    Transform& transform = label->mTransform;
    transform.SetWorldPosition(event.mPosition);
    if (Text* text = label->GetComponent<Text>()) text->lEnglish = "+" + std::to_string(labelNumber) + "\"";
    transform.LookAt(event.mPosition + event.mTextOffset);

    MinigameAddTime* flight = label->GetComponent<MinigameAddTime>();
    // The label may not have found its camera yet, so it is looked up by name as a fallback. With
    // no camera at all the distance is 0 and the scale stays as built.
    GameObject* camera = (flight && flight->mCamera) ? flight->mCamera.Get() : FindObject("DurvoCamera");
    const float d = camera ? glm::distance(transform.mWorldPosition, camera->mTransform.mWorldPosition) : 0.0f;
    // Labels grow with the square of the distance to the camera: 1.5 times at 100 units, 3 times
    // at 200.
    const float factor = 1.0f + d * d / 20000.0f;
    transform.mScale *= factor;
    transform.Update();
    if (flight) {
        flight->mStartScale = transform.mScale;
        flight->mPeakScale = 1.3f * transform.mScale;
        // Zero makes MinigameAddTime take its reference speed from the body once the push below
        // has set it moving.
        flight->mInitialUpSpeed = 0.0f;
    }

    if (RigidBody* body = label->GetComponent<RigidBody>()) {
        const float k = 450.0f + Draw(100.0f);
        const glm::vec3 f = transform.mForward;
        // The push is 450 to 550 along the label's forward direction plus 1050 to 1450 straight
        // up. A forward of (0, 0, 1) with both draws at 0 gives (0, 1050, 450).
        const float up = 1050.0f + Draw(400.0f) + k * f.y;
        body->mForce += glm::vec3(k * f.x, up, k * f.z);
    }
}

void MinigameManager::Update() {
    // Once the minigame has ended either way, the totals stay as they are even if more targets
    // vanish.
    if (!mAllDown && !mTimeUp) DropLostTargets();
    if (!mAllDown || mPortalShown) return;
    mEndClock += FrameDt();
    if (mEndClock <= mTimeAfterEnd) return;
    CameraShowcaseEvent showcase("FinalPortal");
    EventDispatcher::Instance()->Trigger(showcase);
    mPortalShown = true;
}

// Looks each target up again by id every time, so one that has gone from the level shows up as
// null. The loop moves on either by ++ or by the iterator erase returns, never both.
void MinigameManager::DropLostTargets() {
    bool dropped = false;
    for (auto entry = mStanding.begin(); entry != mStanding.end();) {
        GameObject* object = ObjectManager::Instance()->FindById(entry->first);
        MinigameTarget* target = object ? object->GetComponent<MinigameTarget>() : nullptr;
        // A hit target leaves the list without lowering the total, because OnTargetBeaten counts
        // it among those down.
        if (target && target->mHit) {
            entry = mStanding.erase(entry);
            continue;
        }
        if (target && object->mAlive && target->mEnabled) {
            ++entry;
            continue;
        }
        // A target that is gone, dead or disabled without a hit can no longer be shot, so it
        // leaves the total: 2/5 becomes 2/4 on the HUD.
        int& total = entry->second == TargetPlane ? mPlanes : mBoards;
        --total;
        SendCounts(entry->second);
        entry = mStanding.erase(entry);
        dropped = true;
    }
    if (!dropped) return;
    if (mBoards + mPlanes == 0) std::cout << "Minigame without targets: only the time-up can end it" << std::endl;
    // Losing the last standing target can complete the minigame with no further shot, so the check
    // is repeated here.
    CheckAllDown();
}

void MinigameManager::Edit() {
    if (ImGui::Button("Re-Compute Targets")) {
        mBoards = mPlanes = 0;
        CountTargets();
    }
    ImGui::InputInt("Minimum Score", &mMinimumScore, 1, 100);
    ImGui::Text("Number of Boards: %d", mBoards);
    ImGui::Text("Number of Planes: %d", mPlanes);
}

void MinigameManager::ToJson(Json::Value& value) {
    value["mIntroExecuted"] = mIntroExecuted;
    value["mMinimumScore"] = mMinimumScore;
}

void MinigameManager::FromJson(Json::Value& value) {
    ReadEnemyBool(value, "mIntroExecuted", mIntroExecuted, "MinigameManager");
    ReadSettingInt(value, "mMinimumScore", mMinimumScore, "MinigameManager");
}
