#include "game/levels/tvworld/SingleWorldObject.h"

#include "game/actors/EnemyJson.h"
#include "game/levels/tvworld/SubtreeHiding.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"

#include <imgui.h>

namespace {

const char* const kNoActivate = "NoActivate";

}  // namespace

SingleWorldObject::SingleWorldObject() { korb::Listen(this, mHandlers, &SingleWorldObject::OnChangeTVWorldEvent); }

SingleWorldObject::~SingleWorldObject() { korb::StopListening<ChangeTVWorldEvent>(this); }

void SingleWorldObject::Awake() {
    if (mInTVWorld) SetWorldActive(false);
}

// Equal flags mean the event names this object's own world: an object with mInTVWorld false is
// switched on by an event carrying false and off by one carrying true.
void SingleWorldObject::OnChangeTVWorldEvent(const ChangeTVWorldEvent& event) {
    SetWorldActive(mInTVWorld == event.mInTVWorld);
}

void SingleWorldObject::SetWorldActive(bool active) {
    if (!mOwner) return;
    if (!active) {
        // Saved and hidden once, when the world is left: a repeated "away"
        // (a region sending the state again) changes nothing more.
        if (!mAway) {
            mSaved.clear();
            Save(mOwner);
            SubtreeHiding::Hide(mOwner);
        }
        mAway = true;
        mOwner->DeactivateRecursive();
        return;
    }
    // Already in its world: every object keeps the state it has (a taken
    // key stays hidden).
    if (!mAway) return;
    Restore(mOwner);
    mSaved.clear();
    mAway = false;
    // Every model of the subtree, "NoActivate" children too, as it was.
    SubtreeHiding::Show(mOwner);
}

void SingleWorldObject::Save(GameObject* object) {
    SavedObject& saved = mSaved[object->mId];
    saved.mActive = object->mActive;
    for (auto& entry : object->mComponentMap) saved.mEnabled[entry.first] = entry.second->mEnabled;
    for (GameObject* child : object->mChildList) {
        if (!child->mTag.HasTag(kNoActivate)) Save(child);
    }
}

void SingleWorldObject::Restore(GameObject* object) {
    auto found = mSaved.find(object->mId);
    if (found == mSaved.end()) {
        // Joined the subtree while it was away: it comes back as a fresh one.
        object->Activate();
    } else {
        const SavedObject& saved = found->second;
        object->mActive = saved.mActive;
        for (auto& entry : object->mComponentMap) {
            auto enabled = saved.mEnabled.find(entry.first);
            entry.second->mEnabled = enabled == saved.mEnabled.end() ? true : enabled->second;
        }
    }
    for (GameObject* child : object->mChildList) {
        if (!child->mTag.HasTag(kNoActivate)) Restore(child);
    }
}

void SingleWorldObject::Edit() { ImGui::Checkbox("In TV World", &mInTVWorld); }

void SingleWorldObject::ToJson(Json::Value& value) { value["mInTVWorld"] = mInTVWorld; }

void SingleWorldObject::FromJson(Json::Value& value) {
    ReadEnemyBool(value, "mInTVWorld", mInTVWorld, "SingleWorldObject");
}
