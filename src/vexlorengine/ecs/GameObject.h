#pragma once
/*
 * GameObject: one node of the level's object tree. It has a name, an id,
 * tags, a transform, an ordered child list and at most one component per
 * component class, kept in the fixed class order (TypeDescriptor.h).
 *
 * Objects are made by ObjectManager::CreateObject (the root by the level
 * load) and destroyed only by the manager's refresh pass, the level unload,
 * DestroyChildren or the archetype refresh; game code marks an object dead
 * with mAlive = false. An object owns its components; the tree's deletion
 * rules own the objects, and destroying an object destroys its subtree.
 *
 * Component access:
 *   GetComponent<T>         the component of exactly class T
 *   GetDerivedComponent<T>  the first (in map order) whose direct parent is T
 *   AddComponent<T>         the present T, or a new one, owned and initialised
 *   RemoveComponent<T>      destroys the T, if any
 *   GetComponentByName      by plain class name ("Camera")
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/TagList.h"
#include "vexlorengine/ecs/Transform.h"
#include "vexlorengine/ecs/TypeDescriptor.h"

#include <cstdint>
#include <json/json.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Collider;
class ObjectPool;

class GameObject {
    VEXLOR_TYPE(GameObject, nullptr)

public:
    using ComponentMap = std::map<const TypeDescriptor*, std::unique_ptr<Component>, TypeDescriptorOrder>;

    explicit GameObject(const std::string& name);
    virtual ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Hierarchy. SetParent is called on the new parent; the child keeps its
    // world placement. Moving an object under itself or a descendant is
    // refused with a message.
    bool SetParent(GameObject* child);
    GameObject* FindChildByName(const std::string& name) const;
    GameObject* FindChildById(uint32_t id) const;
    bool IsDescendantOf(const GameObject* ancestor) const;
    void DestroyChildren();

    // Activation. Recursive forms skip children tagged "NoActivate".
    void Activate();
    void Deactivate();
    void ActivateRecursive();
    void DeactivateRecursive();
    void SetVisibleRecursive(bool visible);

    // Component passes of this object only (not its children).
    void Awake();
    void BroadcastCollisionEnter(Collider* other);
    void BroadcastCollisionStay(Collider* other);
    void BroadcastCollisionExit(Collider* other);

    // Level form of the object and of its component section.
    // FromJson runs on an object made by CreateObject: its children are read
    // first (each complete before the next), then its tags, id, archetype
    // and components. Readers leave the given JSON untouched, unless the
    // caller hands over a document it throws away afterwards (a level file
    // being loaded): its component sections are then read in place instead
    // of copied first.
    enum class JsonUse { Keep, Disposable };
    void ToJson(Json::Value& value);
    void FromJson(const Json::Value& value, JsonUse use = JsonUse::Keep);
    void LoadComponents(const Json::Value& components, JsonUse use = JsonUse::Keep);
    void SaveComponents(Json::Value& components);
    // Archetype form (no "mId", no "mArchetype", "DontSerialize" kept).
    void ToArchetypeJson(Json::Value& value);
    void RefreshFromArchetype(const Json::Value& value);
    // Creates and reads every named element of a "mChildList" array as a
    // child, each complete before the next; unnamed entries are skipped.
    void ReadChildren(const Json::Value& children, JsonUse use = JsonUse::Keep);

    // A copy of this object and its subtree with fresh ids, under parent
    // (or under this object's parent). Components are initialised, not woken.
    GameObject* Clone(GameObject* parent = nullptr);

    // The editor's inspector of this object, drawn into the current window
    // (GameObjectInspector.cpp).
    void EditInspector();

    template <class T> T* GetComponent() const;
    template <class T> T* GetDerivedComponent() const;
    template <class T> T* AddComponent();
    template <class T> void RemoveComponent();
    Component* GetComponentByName(const std::string& name) const;
    // First component whose class's direct parent has the descriptor name.
    Component* GetDerivedComponentByParentName(const std::string& parentName) const;

    // Puts component into the map under its GetStaticType and makes this
    // object its owner. A class already present keeps its component; the
    // new one is then destroyed and null is returned.
    Component* InsertComponent(std::unique_ptr<Component> component);
    // Destroys every component (map order) and empties the map.
    void DestroyComponents();
    void InitializeComponents();

    // Calls visit on every component in map order. Safe when a component
    // adds or removes components of this object from inside the call.
    template <class Visit> void ForEachComponent(Visit visit);

    // What handles to this object watch (ObjectHandle.h); made when the
    // first handle is taken, released as destruction begins.
    const std::shared_ptr<void>& LifeToken() const {
        if (!mLife) mLife = std::make_shared<char>(0);
        return mLife;
    }
    bool IsBeingDestroyed() const { return mBeingDestroyed; }

    uint32_t mId = 0;
    std::string mName;
    TagList mTag;
    bool mAlive = true;
    GameObject* mParent = nullptr;
    std::vector<GameObject*> mChildList;
    std::string mArchetype;
    ComponentMap mComponentMap;
    Transform mTransform;
    bool mActive = true;
    // The pool that holds the object, told when the object is destroyed.
    ObjectPool* mPool = nullptr;

private:
    mutable std::shared_ptr<void> mLife;
    bool mBeingDestroyed = false;

    // Builds, owns and reads the components named in section; no Initialize.
    void BuildComponents(const Json::Value& components, JsonUse use = JsonUse::Keep);
    void LinkTransformToParent();
    void JoinArchetype(bool reportMissing);
    void LeaveArchetype();
    void ApplyIdRule();
};

template <class Visit>
void GameObject::ForEachComponent(Visit visit) {
    auto entry = mComponentMap.begin();
    while (entry != mComponentMap.end()) {
        const TypeDescriptor* key = entry->first;
        visit(entry->second.get());
        entry = mComponentMap.upper_bound(key);
    }
}

template <class T>
T* GameObject::GetComponent() const {
    auto found = mComponentMap.find(T::StaticDescriptor());
    return found == mComponentMap.end() ? nullptr : static_cast<T*>(found->second.get());
}

template <class T>
T* GameObject::GetDerivedComponent() const {
    return static_cast<T*>(GetDerivedComponentByParentName(T::StaticDescriptor()->mName));
}

template <class T>
T* GameObject::AddComponent() {
    if (T* present = GetComponent<T>()) return present;
    T* component = new T();
    InsertComponent(std::unique_ptr<Component>(component));
    component->Initialize();
    return component;
}

template <class T>
void GameObject::RemoveComponent() {
    auto found = mComponentMap.find(T::StaticDescriptor());
    if (found == mComponentMap.end()) return;
    // Taken out of the map first so the component's destructor never finds
    // itself through its object.
    std::unique_ptr<Component> doomed = std::move(found->second);
    mComponentMap.erase(found);
    doomed->EndLife();
}
