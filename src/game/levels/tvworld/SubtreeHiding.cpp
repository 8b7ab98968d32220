/*
 * Counts, for each object, the reasons its model is hidden, in one table that all callers share.
 * Hide walks the subtree raising the counts and Show walks it lowering them; the visibility saved
 * at the first reason is written back when a count returns to zero. Callers may therefore overlap
 * in any order, provided each pairs one Hide with one Show.
 */
#include "game/levels/tvworld/SubtreeHiding.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/graphics/IRenderable.h"

#include <iterator>

namespace {

IRenderable* RenderableOf(const GameObject* object) { return object->GetDerivedComponent<IRenderable>(); }

}  // namespace

std::map<const GameObject*, SubtreeHiding::Entry>& SubtreeHiding::Entries() {
    static std::map<const GameObject*, Entry> entries;
    return entries;
}

void SubtreeHiding::Hide(GameObject* root) {
    if (!root) return;
    ForgetGone();
    HideTree(root);
}

void SubtreeHiding::HideTree(GameObject* object) {
    HideOne(object);
    for (GameObject* child : object->mChildList) HideTree(child);
}

void SubtreeHiding::ForgetGone() {
    std::map<const GameObject*, Entry>& entries = Entries();
    for (auto entry = entries.begin(); entry != entries.end();) {
        // The table outlives the objects in it. erase returns the next iterator because the erased
        // one can no longer be advanced.
        entry = entry->second.mLife.expired() ? entries.erase(entry) : std::next(entry);
    }
}

void SubtreeHiding::Show(GameObject* root) {
    if (!root) return;
    ShowOne(root);
    for (GameObject* child : root->mChildList) Show(child);
}

bool SubtreeHiding::IsHidden(const GameObject* object) {
    auto found = Entries().find(object);
    return found != Entries().end() && !found->second.mLife.expired() && found->second.mReasons > 0;
}

void SubtreeHiding::HideOne(GameObject* object) {
    IRenderable* renderable = RenderableOf(object);
    Entry& entry = Entries()[object];
    // A new entry has an empty life, which counts as expired, so it starts here too. A second
    // reason skips this, or it would save the hidden state as the object's own.
    if (entry.mLife.expired() || entry.mReasons <= 0) {
        entry = Entry{object->LifeToken(), renderable ? renderable->mVisible : true, 0};
    }
    ++entry.mReasons;
    if (renderable) renderable->mVisible = false;
}

void SubtreeHiding::ShowOne(GameObject* object) {
    auto found = Entries().find(object);
    if (found == Entries().end()) return;
    Entry& entry = found->second;
    if (entry.mLife.expired()) {
        Entries().erase(found);
        return;
    }
    // With two reasons the first Show goes from 2 to 1 and the model stays hidden; the second
    // reaches 0 and restores it.
    if (--entry.mReasons > 0) return;
    if (IRenderable* renderable = RenderableOf(object)) renderable->mVisible = entry.mOwnVisible;
    Entries().erase(found);
}
