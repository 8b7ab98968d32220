#include "vexlorengine/ecs/Manager.h"

#include "vexlorengine/ecs/GameObject.h"

#include <algorithm>
#include <iostream>

namespace {

const char* const kRootName = "RootOfWorld";

// Depth first, testing a child before its subtree and never start itself. If the first child has a
// grandchild named X and the second child is X, the grandchild is returned.
GameObject* FindInTree(const GameObject* start, const std::string& name) {
    for (GameObject* child : start->mChildList) {
        if (child->mName == name) return child;
        if (GameObject* found = FindInTree(child, name)) return found;
    }
    return nullptr;
}

GameObject* FindInTree(const GameObject* start, uint32_t id) {
    for (GameObject* child : start->mChildList) {
        if (child->mId == id) return child;
        if (GameObject* found = FindInTree(child, id)) return found;
    }
    return nullptr;
}

// A level's root holds thousands of objects, each with its components in
// their own allocations: the walk is a chain of reads that miss the cache.
// The lines the update reads are asked for a few objects ahead, one link of
// the chain per stage: the object itself, then (once it is there) its first
// component's map entry, then the component.
constexpr std::size_t kObjectAhead = 12;
constexpr std::size_t kEntryAhead = 8;
constexpr std::size_t kComponentAhead = 4;

// Inlined by force: a call to a function that only prefetches counts as
// free of effects and is dropped.
#define VEXLOR_PREFETCHER [[gnu::always_inline]] inline

VEXLOR_PREFETCHER void PrefetchObject(const GameObject* object) {
    __builtin_prefetch(&object->mChildList);
    __builtin_prefetch(&object->mComponentMap);
    __builtin_prefetch(&object->mActive);
}

VEXLOR_PREFETCHER void PrefetchFirstEntry(const GameObject* object) {
    if (!object->mComponentMap.empty()) __builtin_prefetch(&*object->mComponentMap.begin());
}

// The first component only: stepping through the map costs more than it saves.
VEXLOR_PREFETCHER void PrefetchComponents(const GameObject* object) {
    if (object->mComponentMap.empty()) return;
    const char* component = reinterpret_cast<const char*>(object->mComponentMap.begin()->second.get());
    __builtin_prefetch(component);
    __builtin_prefetch(component + 64);
    __builtin_prefetch(component + 128);
}

VEXLOR_PREFETCHER void PrefetchAhead(const std::vector<GameObject*>& children, std::size_t i) {
    const std::size_t count = children.size();
    if (i + kObjectAhead < count) PrefetchObject(children[i + kObjectAhead]);
    if (i + kEntryAhead < count) PrefetchFirstEntry(children[i + kEntryAhead]);
    if (i + kComponentAhead < count) PrefetchComponents(children[i + kComponentAhead]);
}

}  // namespace

ObjectManager* ObjectManager::Instance() {
    // Never destroyed: objects may still unregister during static destruction.
    static ObjectManager* instance = new ObjectManager();
    return instance;
}

GameObject* ObjectManager::CreateRoot() {
    if (mRoot) DestroyRoot();
    mRoot = new GameObject(kRootName);
    mRoot->mId = 0;
    mRoot->mTransform.mOwner = mRoot;
    mRoot->mTag.mOwner = mRoot;
    mRoot->mTransform.Update();
    // The new tree has not been through AwakeAll, whatever the previous one had been.
    mLevelAwake = false;
    return mRoot;
}

void ObjectManager::DestroyRoot() {
    if (!mRoot) return;
    GameObject* root = mRoot;
    // The whole index goes with the tree: emptied first, each object's own
    // untagging finds nothing to search instead of walking its tag's list.
    mTagIndex.clear();
    root->DestroyChildren();
    // Cleared before the delete, so code reached from the root's destructor finds no current root.
    mRoot = nullptr;
    delete root;
    // Drops entries that may have been added while the objects were being torn down.
    mTagIndex.clear();
    mLevelAwake = false;
}

GameObject* ObjectManager::CreateObject(const std::string& name, GameObject* parent) {
    if (!parent) parent = mRoot;
    if (!parent) {
        std::cout << "ERROR: in file Manager in function CreateObject: mRoot == nullptr!!" << std::endl;
        return nullptr;
    }
    GameObject* object = new GameObject(name);
    object->mId = TakeId();
    object->mParent = parent;
    parent->mChildList.push_back(object);
    // A direct child of the root gets no transform parent, because the root has no mParent; one
    // level further down, the transform points to its parent's. The links are set before Update,
    // which may depend on them.
    object->mTransform.mParent = parent->mParent ? &parent->mTransform : nullptr;
    object->mTransform.mOwner = object;
    object->mTransform.Update();
    return object;
}

GameObject* ObjectManager::FindByName(const std::string& name, GameObject* start) const {
    if (!mRoot) return nullptr;
    return FindInTree(start ? start : mRoot, name);
}

GameObject* ObjectManager::FindById(uint32_t id) const {
    if (!mRoot) return nullptr;
    // The tree search tests only children, so the root's id 0 needs its own case.
    if (id == 0) return mRoot;
    return FindInTree(mRoot, id);
}

// The result is a reference to the live list, not a snapshot. AddToTag and RemoveFromTag change it
// under a caller that is looping over it, so copy it first if the loop can retag or destroy
// objects.
const std::vector<GameObject*>& ObjectManager::FindByTag(const std::string& tag) const {
    static const std::vector<GameObject*> kNone;
    auto found = mTagIndex.find(tag);
    return found == mTagIndex.end() ? kNone : found->second;
}

void ObjectManager::AddToTag(GameObject* object, const std::string& tag) { mTagIndex[tag].push_back(object); }

// Erases only the first match. AddToTag does not look for duplicates, so an object added twice
// under one tag stays listed once.
void ObjectManager::RemoveFromTag(GameObject* object, const std::string& tag) {
    auto found = mTagIndex.find(tag);
    if (found == mTagIndex.end()) return;
    std::vector<GameObject*>& list = found->second;
    auto entry = std::find(list.begin(), list.end(), object);
    if (entry != list.end()) list.erase(entry);
}

Archetype* ObjectManager::FindArchetype(const std::string& name) const {
    auto found = mArchetypes.find(name);
    return found == mArchetypes.end() ? nullptr : found->second;
}

void ObjectManager::ReserveId(uint32_t id) {
    // With the counter at 1, id 7 moves it to 8, and a later id 3 changes nothing.
    if (id >= mIdCounter && id <= kLargestId) mIdCounter = id + 1;
}

void ObjectManager::Update() {
    if (!mRoot) {
        std::cout << "ERROR: in file Manager in function Update: mRoot == nullptr!!" << std::endl;
        return;
    }
    UpdateTree(mRoot);
}

void ObjectManager::PausedUpdate() {
    if (!mRoot) {
        std::cout << "ERROR: in file Manager in function Update: mRoot == nullptr!!" << std::endl;
        return;
    }
    PausedUpdateTree(mRoot);
}

void ObjectManager::EditorUpdate() {
    if (!mRoot) {
        std::cout << "ERROR: in file Manager in function EditorUpdate: mRoot == nullptr!!" << std::endl;
        return;
    }
    EditorUpdateTree(mRoot);
}

void ObjectManager::AwakeAll() {
    if (!mRoot) {
        std::cout << "ERROR: in file Manager in function Update: mRoot == nullptr!!" << std::endl;
        return;
    }
    AwakeTree(mRoot);
    // Set after the walk, so LevelAwake still answers false to code running inside an Awake.
    mLevelAwake = true;
}

void ObjectManager::Refresh() {
    if (!mRoot) {
        std::cout << "ERROR: in file Manager in function Refresh: mRoot == nullptr!!" << std::endl;
        return;
    }
    RefreshTree(mRoot);
}

// The walks index the child lists instead of iterating them: objects
// appended while a pass runs are visited in that pass, and an index stays
// valid when a list grows.

void ObjectManager::UpdateTree(GameObject* object) {
    for (std::size_t i = 0; i < object->mChildList.size(); ++i) {
        PrefetchAhead(object->mChildList, i);
        GameObject* child = object->mChildList[i];
        UpdateTree(child);
        if (!child->mActive) continue;
        child->ForEachComponent([](Component* component) {
            if (component->mEnabled) component->Update();
        });
    }
}

void ObjectManager::PausedUpdateTree(GameObject* object) {
    for (std::size_t i = 0; i < object->mChildList.size(); ++i) {
        GameObject* child = object->mChildList[i];
        PausedUpdateTree(child);
        child->ForEachComponent([](Component* component) {
            if (component->mEnabled) component->PausedUpdate();
        });
    }
}

void ObjectManager::EditorUpdateTree(GameObject* object) {
    for (std::size_t i = 0; i < object->mChildList.size(); ++i) {
        GameObject* child = object->mChildList[i];
        EditorUpdateTree(child);
        child->ForEachComponent([](Component* component) {
            if (component->mEnabled) component->EditorUpdate();
        });
    }
}

void ObjectManager::AwakeTree(GameObject* object) {
    for (std::size_t i = 0; i < object->mChildList.size(); ++i) {
        GameObject* child = object->mChildList[i];
        AwakeTree(child);
        child->Awake();
    }
}

// A dead object takes its whole subtree with it, including children that are still alive. For the
// list A, B, C with B dead, slot 1 is examined twice: once for B, then for C, which has moved into
// it. The root's own mAlive is not consulted.
void ObjectManager::RefreshTree(GameObject* object) {
    std::size_t i = 0;
    while (i < object->mChildList.size()) {
        GameObject* child = object->mChildList[i];
        if (child->mAlive) {
            RefreshTree(child);
            ++i;
            continue;
        }
        // The destructor takes the child out of this list, so the next child
        // moves into slot i.
        child->DestroyChildren();
        delete child;
    }
}
