/*
 * Switches a whole subtree on or off as the world changes, through SetWorldActive. Going away
 * takes a snapshot of the subtree and then turns it off; coming back writes the snapshot over the
 * live flags. mAway tells which of the two is due, so repeated events for the same world neither
 * save nor restore twice.
 */
#include "game/levels/tvworld/SingleWorldObject.h"

#include "game/actors/EnemyJson.h"
#include "vexlorengine/ecs/EventDispatcher.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/IRenderable.h"

#include <imgui.h>

namespace {

const char* const kNoActivate = "NoActivate";

IRenderable* RenderableOf(const GameObject* object) { return object->GetDerivedComponent<IRenderable>(); }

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
        // Saved once, when the world is left: a repeated "away" (a region
        // switching on or off) must not take the hidden state for the own one.
        if (!mAway) {
            mSaved.clear();
            Save(mOwner);
        }
        mAway = true;
        // These calls overwrite the flags that Save reads, so the snapshot has to be complete
        // before them.
        mOwner->DeactivateRecursive();
        mOwner->SetVisibleRecursive(false);
        return;
    }
    if (mAway) {
        Restore(mOwner);
        mSaved.clear();
        mAway = false;
        return;
    }
    // Already in its world: only what a region hid comes back.
    mOwner->SetVisibleRecursive(true);
}

void SingleWorldObject::Save(GameObject* object) {
    SavedObject& saved = mSaved[object->mId];
    saved.mActive = object->mActive;
    for (auto& entry : object->mComponentMap) saved.mEnabled[entry.first] = entry.second->mEnabled;
    if (IRenderable* renderable = RenderableOf(object)) {
        saved.mHasRenderable = true;
        saved.mVisible = renderable->mVisible;
    }
    for (GameObject* child : object->mChildList) {
        // A "NoActivate" child is left out with everything below it. Restore must skip the same
        // children, or it would find no entry for them and activate them as newcomers.
        if (!child->mTag.HasTag(kNoActivate)) Save(child);
    }
}

void SingleWorldObject::Restore(GameObject* object) {
    auto found = mSaved.find(object->mId);
    if (found == mSaved.end()) {
        // Joined the subtree while it was away: it comes back as a fresh one.
        object->Activate();
        if (IRenderable* renderable = RenderableOf(object)) renderable->mVisible = true;
    } else {
        const SavedObject& saved = found->second;
        // Written straight to the flag, so an object that was inactive when its world was left
        // stays inactive.
        object->mActive = saved.mActive;
        for (auto& entry : object->mComponentMap) {
            auto enabled = saved.mEnabled.find(entry.first);
            // A component added while the object was away has no saved flag and starts enabled.
            entry.second->mEnabled = enabled == saved.mEnabled.end() ? true : enabled->second;
        }
        if (IRenderable* renderable = RenderableOf(object)) {
            renderable->mVisible = saved.mHasRenderable ? saved.mVisible : true;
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
