#pragma once
/*
 * ObjectManager: the level's object tree under the root "RootOfWorld", the
 * tag index, the archetype registry and the id counter.
 *
 * The level load calls CreateRoot, then Factory::LoadObjects; the level
 * unload calls DestroyRoot. The frame calls the passes: Update (Play, pause
 * menu closed) or PausedUpdate (pause menu open), EditorUpdate (editor),
 * AwakeAll (level read in Play, Edit -> Play), and Refresh last, which
 * deletes the objects marked dead.
 *
 * Every pass visits an object's whole subtree before the object itself, the
 * components of one object in the fixed class order, and skips disabled
 * components; Update also skips the components of inactive objects. Child
 * lists are walked as they stand, so objects appended during a pass are
 * visited in that pass.
 */
#include "vexlorengine/ecs/TypeDescriptor.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class GameObject;
class Archetype;

class ObjectManager {
    VEXLOR_TYPE(ObjectManager, nullptr)

public:
    static ObjectManager* Instance();

    // The root "RootOfWorld" with id 0 (the counter is not touched). An
    // existing tree is destroyed first.
    GameObject* CreateRoot();
    // Destroys every subtree of the root, then the root; empties the tag
    // index. The archetype registry stays.
    void DestroyRoot();

    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    GameObject* FindByName(const std::string& name, GameObject* start = nullptr) const;
    GameObject* FindById(uint32_t id) const;
    // Objects carrying tag, in registration order (empty when none).
    const std::vector<GameObject*>& FindByTag(const std::string& tag) const;
    void AddToTag(GameObject* object, const std::string& tag);
    void RemoveFromTag(GameObject* object, const std::string& tag);
    Archetype* FindArchetype(const std::string& name) const;

    void Update();
    void PausedUpdate();
    void EditorUpdate();
    void AwakeAll();
    void Refresh();
    // The tree under the current root has been through AwakeAll: a level
    // loaded in Pause has not, and must be woken when Play starts.
    bool LevelAwake() const { return mLevelAwake; }

    // The largest id an object may keep. Larger ones in a file are
    // renumbered, so the counter that follows them never wraps to ids that
    // are in use.
    static constexpr uint32_t kLargestId = 0x7FFFFFFFu;

    // The next id CreateObject hands out; ids are never reused in a run.
    uint32_t NextId() const { return mIdCounter; }
    uint32_t TakeId() { return mIdCounter++; }
    // Moves the counter past id (never backwards); ids above kLargestId are ignored.
    void ReserveId(uint32_t id);

    std::map<std::string, std::vector<GameObject*>> mTagIndex;
    std::map<std::string, Archetype*> mArchetypes;
    GameObject* mRoot = nullptr;

private:
    ObjectManager() = default;

    void UpdateTree(GameObject* object);
    void PausedUpdateTree(GameObject* object);
    void EditorUpdateTree(GameObject* object);
    void AwakeTree(GameObject* object);
    void RefreshTree(GameObject* object);

    uint32_t mIdCounter = 1;
    bool mLevelAwake = false;
};
