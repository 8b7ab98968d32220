/*
 * Checks each frame whether the vehicle is in the region's rectangle and acts when the answer
 * changes. Awake finds the vehicle and clears mApplied, so the next Update goes through even
 * without a change; after that mShown holds what was last applied. A change hides or shows the
 * subtree through SubtreeHiding first, and then the TV-world state is sent.
 */
#include "game/levels/tvworld/UpdateOptimizer.h"

#include "game/actors/ActorLookup.h"
#include "game/actors/EnemyJson.h"
#include "game/actors/events/GameEvents.h"
#include "game/levels/tvworld/SubtreeHiding.h"
#include "game/levels/tvworld/TubeTVLevelManager.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/JsonVector.h"

#include <imgui.h>
#include <iostream>

void UpdateOptimizer::Awake() {
    mVehicle = FindObject("Durvo");
    if (!mVehicle) {
        std::cout << "ERROR: UpdateOptimizer " << mOwner->mName << " found no Durvo: its region is left as it is"
                  << std::endl;
    }
    // The first update applies the state and sends it; mShown is kept, so
    // waking a region again that is hidden (Edit -> Play) still shows it later.
    mApplied = false;
}

// The ranges are two-dimensional, so their y is compared with the world z and height plays no
// part. With mMinRange {0, 10} and mMaxRange {50, 30}, position {20, 5, 15} is inside and {20, 5,
// 30} is not.
bool UpdateOptimizer::Inside(const glm::vec3& position) const {
    return mMinRange.x < position.x && position.x < mMaxRange.x && mMinRange.y < position.z &&
           position.z < mMaxRange.y;
}

bool UpdateOptimizer::VehicleInside() const { return mVehicle && Inside(mVehicle->mTransform.mWorldPosition); }

void UpdateOptimizer::Update() {
    GameObject* vehicle = mVehicle;
    if (!vehicle) return;
    const bool inside = VehicleInside();
    if (mApplied && inside == mShown) return;
    mApplied = true;
    // The first pass after Awake can get here with nothing changed. Hiding again then would add a
    // second reason that a single Show could not clear.
    if (inside != mShown) {
        // Shown again, each model comes back as it was when the region hid it.
        inside ? SubtreeHiding::Show(mOwner) : SubtreeHiding::Hide(mOwner);
        mShown = inside;
    }
    TubeTVLevelManager* manager = vehicle->GetComponent<TubeTVLevelManager>();
    if (!manager) return;
    // Carries the flag as it stands, so sending it does not move the vehicle between worlds.
    ChangeTVWorldEvent state(manager->mInTVWorld);
    EventDispatcher::Instance()->Trigger(state);
}

void UpdateOptimizer::Edit() {
    // Reads and writes two floats starting at x, relying on y lying directly after it in
    // glm::vec2.
    ImGui::InputFloat2("Min range", &mMinRange.x, "%.3f");
    ImGui::InputFloat2("Max range", &mMaxRange.x, "%.3f");
}

void UpdateOptimizer::ToJson(Json::Value& value) {
    JsonWriteVec2(mMinRange, value["mMinRange"]);
    JsonWriteVec2(mMaxRange, value["mMaxRange"]);
}

void UpdateOptimizer::FromJson(Json::Value& value) {
    for (auto [key, range] : {std::pair<const char*, glm::vec2*>{"mMinRange", &mMinRange}, {"mMaxRange", &mMaxRange}}) {
        // A missing or mistyped key leaves its range as it was, and the loop still goes on to the
        // other one.
        if (!value.isMember(key)) continue;
        if (!value[key].isObject()) {
            std::cout << "ERROR: UpdateOptimizer: " << key << " is not a 2-vector" << std::endl;
            continue;
        }
        ReadEnemyFloat(value[key], "x", range->x, "UpdateOptimizer");
        ReadEnemyFloat(value[key], "y", range->y, "UpdateOptimizer");
    }
}
