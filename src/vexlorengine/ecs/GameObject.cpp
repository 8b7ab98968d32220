/*
 * Builds, links, saves, copies and tears down the objects of the scene tree together with their
 * components. A parent holds raw pointers to its children and deletes them, while each component
 * is owned by its object's map, keyed by type descriptor. Loading runs from FromJson through
 * ReadChildren, which calls FromJson on each child, so a subtree is finished before its parent's
 * own components are built and initialised. Clone and RefreshFromArchetype reuse the same steps in
 * their own order. New objects, ids and archetypes come from the shared ObjectManager, so it must
 * be usable before anything is read or copied.
 */
#include "vexlorengine/ecs/GameObject.h"

#include "vexlorengine/core/JsonMembers.h"
#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/ComponentRegistry.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/ecs/ObjectModelHooks.h"
#include "vexlorengine/ecs/ObjectPool.h"

#include <algorithm>
#include <iostream>

namespace {

const char* const kDontSerialize = "DontSerialize";
const char* const kNoActivate = "NoActivate";
const char* const kRenderableBase = "class IRenderable";
const char* const kColliderClass = "Collider";

void ReportBuilderNotFound(const std::string& name) {
    std::cout << "Error: Factory, funtion LoadObjects: " << name << " builder not found" << std::endl;
}

void ReportBuilderEmpty(const std::string& name) {
    std::cout << "Error: Factory, funtion LoadObjects: " << name
              << " builder does not return a upcasteable to Component*" << std::endl;
}

// Depth-first search in list order that tests a child before its own subtree and leaves out start
// itself. With children B and C, and D under B, the order is B, D, C, so D wins over a matching C.
template <class Match>
GameObject* FindDescendant(const GameObject* start, Match match) {
    for (GameObject* child : start->mChildList) {
        if (match(child)) return child;
        if (GameObject* found = FindDescendant(child, match)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(const std::string& name) : mName(name) {
    mTag.mOwner = this;
    mTransform.mOwner = this;
}

// The order matters: subtree and components go first, while the parent link, tag and transform of
// this object are still in place for code that runs as they end.
GameObject::~GameObject() {
    // Handles to the object, and to its subtree as it goes, read null from
    // here on.
    mBeingDestroyed = true;
    mLife.reset();
    // Callers destroy the subtree first; doing it here as well keeps a
    // forgotten subtree from outliving its parent with a dangling link.
    DestroyChildren();
    DestroyComponents();
    // JoinArchetype stored a raw pointer to this object in the archetype's instance list; it has
    // to leave that list before the memory is freed.
    LeaveArchetype();
    if (mPool) mPool->Forget(this);
    // DestroyChildren clears mParent before it deletes, so this search runs only for an object
    // deleted directly. DiscardFrom in Factory.cpp depends on it: its loop ends because each
    // delete shortens the parent's list.
    if (mParent) {
        std::vector<GameObject*>& siblings = mParent->mChildList;
        auto entry = std::find(siblings.begin(), siblings.end(), this);
        if (entry != siblings.end()) siblings.erase(entry);
    }
    mTag.Clear();
}

// Hierarchy --------------------------------------------------------------

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    // The walk starts at the parent, so an object does not count as its own descendant; SetParent
    // tests that case separately.
    for (const GameObject* up = mParent; up; up = up->mParent) {
        if (up == ancestor) return true;
    }
    return false;
}

// Called on the new parent. The child keeps its world position, rotation and scale, and its local
// values are worked out again. A null child or a move that would form a cycle returns false with
// nothing changed; moving a child to the parent it already has puts it at the end of the list.
bool GameObject::SetParent(GameObject* child) {
    if (!child) return false;
    // A move under the object itself or one of its descendants would cut the
    // subtree off the tree and make the passes loop forever.
    if (child == this || IsDescendantOf(child)) {
        std::cout << "ERROR: in file GameObject in function SetParent: can't move " << child->mName << " under "
                  << mName << ", it would become its own ancestor" << std::endl;
        return false;
    }
    // transform is a reference into the child, so the world values are copied out here, before the
    // new link and the Update calls below can change them.
    Transform& transform = child->mTransform;
    const glm::vec3 worldPosition = transform.mWorldPosition;
    const glm::vec3 worldScale = transform.mWorldScale;
    const glm::vec3 worldEuler = glm::eulerAngles(transform.mWorldQuat);

    if (child->mParent) {
        std::vector<GameObject*>& siblings = child->mParent->mChildList;
        auto entry = std::find(siblings.begin(), siblings.end(), child);
        if (entry != siblings.end()) siblings.erase(entry);
    }
    child->mParent = this;
    mChildList.push_back(child);
    child->LinkTransformToParent();

    transform.SetWorldRotationEuler(worldEuler);
    // Scale is divided per axis: a world scale of 6 under a parent with world scale 2 becomes a
    // local scale of 3. Without a parent transform, local and world scale are the same.
    transform.mScale = transform.mParent ? worldScale / transform.mParent->mWorldScale : worldScale;
    // Rotation and scale are brought up to date before the world position is set, and the second
    // Update then takes in that position.
    transform.Update();
    transform.SetWorldPosition(worldPosition);
    transform.Update();
    return true;
}

void GameObject::LinkTransformToParent() {
    // Objects directly under the root have no parent transform.
    mTransform.mParent = (mParent && mParent->mParent) ? &mParent->mTransform : nullptr;
    mTransform.mOwner = this;
}

GameObject* GameObject::FindChildByName(const std::string& name) const {
    return FindDescendant(this, [&name](const GameObject* object) { return object->mName == name; });
}

GameObject* GameObject::FindChildById(uint32_t id) const {
    return FindDescendant(this, [id](const GameObject* object) { return object->mId == id; });
}

void GameObject::DestroyChildren() {
    // Detached first so that each destruction does not search and shift the
    // list (a level root can hold thousands of children).
    std::vector<GameObject*> children;
    children.swap(mChildList);
    for (GameObject* child : children) {
        // A null parent makes the child's destructor skip its sibling search, as the list it stood
        // in has already been emptied by the swap.
        child->mParent = nullptr;
        child->DestroyChildren();
        delete child;
    }
}

// Activation --------------------------------------------------------------

void GameObject::Activate() {
    mActive = true;
    // Overwrites the flag of every component, so one that was disabled on its own is enabled again
    // after this.
    for (auto& entry : mComponentMap) entry.second->mEnabled = true;
}

void GameObject::Deactivate() {
    mActive = false;
    for (auto& entry : mComponentMap) entry.second->mEnabled = false;
    // Only a component whose class name is exactly Collider has its contacts cleared, and only
    // when the hook has been set.
    Component* collider = GetComponentByName(kColliderClass);
    auto& clearContacts = ObjectModelHooks::Get().clearContacts;
    if (collider && clearContacts) clearContacts(collider);
}

void GameObject::ActivateRecursive() {
    Activate();
    for (std::size_t i = 0; i < mChildList.size(); ++i) {
        // A tagged child stops the descent, so its whole subtree keeps its state, even descendants
        // without the tag. The tag of the object the call starts on is not looked at.
        if (!mChildList[i]->mTag.HasTag(kNoActivate)) mChildList[i]->ActivateRecursive();
    }
}

void GameObject::DeactivateRecursive() {
    Deactivate();
    for (std::size_t i = 0; i < mChildList.size(); ++i) {
        if (!mChildList[i]->mTag.HasTag(kNoActivate)) mChildList[i]->DeactivateRecursive();
    }
}

void GameObject::SetVisibleRecursive(bool visible) {
    auto& setVisible = ObjectModelHooks::Get().setRenderableVisible;
    // At most one renderable per object is switched, the first in map order. The children are
    // visited even when this object has none.
    if (Component* renderable = GetDerivedComponentByParentName(kRenderableBase)) {
        if (setVisible) setVisible(renderable, visible);
    }
    for (GameObject* child : mChildList) child->SetVisibleRecursive(visible);
}

// Component passes of this object -----------------------------------------

void GameObject::Awake() {
    ForEachComponent([](Component* component) {
        // The flag is tested just before the call, so a component disabled by an earlier one's
        // Awake is skipped. The collision broadcasts below do not test it.
        if (component->mEnabled) component->Awake();
    });
}

void GameObject::BroadcastCollisionEnter(Collider* other) {
    ForEachComponent([other](Component* component) { component->OnCollisionEnter(other); });
}

void GameObject::BroadcastCollisionStay(Collider* other) {
    ForEachComponent([other](Component* component) { component->OnCollisionStay(other); });
}

void GameObject::BroadcastCollisionExit(Collider* other) {
    ForEachComponent([other](Component* component) { component->OnCollisionExit(other); });
}

// Component access ----------------------------------------------------------

Component* GameObject::GetComponentByName(const std::string& name) const {
    // Matches the component's own class name only; a component of a derived class is not found
    // under its base's name.
    for (const auto& entry : mComponentMap) {
        if (entry.first->ClassName() == name) return entry.second.get();
    }
    return nullptr;
}

Component* GameObject::GetDerivedComponentByParentName(const std::string& parentName) const {
    for (const auto& entry : mComponentMap) {
        if (entry.first->ParentNameEquals(parentName)) return entry.second.get();
    }
    return nullptr;
}

// Takes ownership and allows one component per type. For a duplicate it returns null, and the
// component passed in is destroyed on return while the one already held stays.
Component* GameObject::InsertComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    const TypeDescriptor* key = component->GetStaticType();
    if (mComponentMap.count(key) != 0) return nullptr;
    component->mOwner = this;
    // Taken before the move, which leaves the unique_ptr empty.
    Component* raw = component.get();
    mComponentMap.emplace(key, std::move(component));
    return raw;
}

void GameObject::DestroyComponents() {
    // In map order, so a Collider goes while its RigidBody still exists.
    while (!mComponentMap.empty()) {
        auto first = mComponentMap.begin();
        // The component is taken out of the map before EndLife, so a lookup made while it ends no
        // longer finds it. Reading begin() afresh on each pass keeps the loop valid if ending one
        // component adds or removes others.
        std::unique_ptr<Component> doomed = std::move(first->second);
        mComponentMap.erase(first);
        doomed->EndLife();
        doomed.reset();
    }
}

void GameObject::InitializeComponents() {
    ForEachComponent([](Component* component) { component->Initialize(); });
}

// JSON --------------------------------------------------------------------

void GameObject::ToJson(Json::Value& value) {
    value["mName"] = mName;
    value["mId"] = static_cast<Json::UInt>(mId);
    mTag.ToJson(value["mTag"]);
    mTransform.ToJson(value["mTransform"]);
    // A skipped child keeps its index, so a written child after it leaves a
    // null entry that the reader skips.
    for (std::size_t i = 0; i < mChildList.size(); ++i) {
        GameObject* child = mChildList[i];
        if (child->mTag.HasTag(kDontSerialize)) continue;
        // With children A, X and B, where X is skipped, A is written at index 0 and B at 2, and
        // index 1 reads as null.
        child->ToJson(value["mChildList"][static_cast<Json::ArrayIndex>(i)]);
    }
    value["mArchetype"] = mArchetype;
    SaveComponents(value["mComponentMap"]);
}

void GameObject::SaveComponents(Json::Value& components) {
    for (auto& entry : mComponentMap) {
        if (entry.second->mRunTime) continue;
        // Indexing creates the section even if the component writes nothing into it, so the class
        // name is still in the file and the component is built again on load.
        Json::Value& section = components[entry.first->ClassName()];
        entry.second->ToJson(section);
    }
}

void GameObject::FromJson(const Json::Value& value, JsonUse use) {
    enum { kTransform, kChildren, kTag, kId, kArchetype, kComponents };
    // Same order as the enum above, which indexes the results; a new key needs an entry in both
    // and a larger members array.
    static const char* const kKeys[] = {"mTransform", "mChildList", "mTag", "mId", "mArchetype", "mComponentMap"};
    const Json::Value* members[6];
    JsonFindMembers(value, kKeys, members);
    mTransform.FromJson(JsonOrNull(members[kTransform]));
    LinkTransformToParent();
    // The children read next work out their world transforms from this one, so it has to be
    // current first.
    mTransform.Update();
    ReadChildren(JsonOrNull(members[kChildren]), use);
    mTag.FromJson(JsonOrNull(members[kTag]));
    // A missing id reads as 0, which ApplyIdRule later replaces with a fresh one.
    mId = JsonOrNull(members[kId]).asUInt();
    if (mId > ObjectManager::kLargestId) {
        std::cout << "Warning: id " << mId << " of " << mName << " is too large; it gets a new id" << std::endl;
        mId = 0;
    }
    mArchetype = JsonOrNull(members[kArchetype]).asString();
    JoinArchetype(true);
    LoadComponents(JsonOrNull(members[kComponents]), use);
    // Runs last, so an object without a saved id still has id 0 while its components are read and
    // initialised.
    ApplyIdRule();
}

void GameObject::ReadChildren(const Json::Value& children, JsonUse use) {
    if (!children.isArray()) return;
    for (Json::ArrayIndex i = 0; i < children.size(); ++i) {
        const Json::Value& element = children[i];
        // Passes over the null entries that ToJson leaves for skipped children.
        if (!element.isObject()) continue;
        const std::string name = JsonOrNull(JsonFindMember(element, "mName")).asString();
        if (name.empty()) continue;
        GameObject* child = ObjectManager::Instance()->CreateObject(name, this);
        child->FromJson(element, use);
    }
}

void GameObject::LoadComponents(const Json::Value& components, JsonUse use) {
    // All components are built and read before the first Initialize, so each can find its siblings
    // there whatever their order in the file.
    BuildComponents(components, use);
    InitializeComponents();
}

void GameObject::BuildComponents(const Json::Value& components, JsonUse use) {
    if (!components.isObject()) return;
    const ComponentRegistry* registry = ComponentRegistry::Instance();
    // Members come sorted by key, so components read in class-name order.
    for (auto member = components.begin(); member != components.end(); ++member) {
        const std::string name = member.name();
        const ComponentBuilder* builder = registry->Find(name);
        if (!builder) {
            ReportBuilderNotFound(name);
            continue;
        }
        std::unique_ptr<Component> built = (*builder)();
        if (!built) {
            ReportBuilderEmpty(name);
            continue;
        }
        Component* component = InsertComponent(std::move(built));
        // Null means the object already holds a component of this type, for instance one added by
        // a component read earlier; that one stays and this section is ignored.
        if (!component) continue;
        // The component may write into its section: a kept document is read
        // through a copy, a disposable one in place.
        if (use == JsonUse::Disposable) {
            // Casting const away is allowed only because the caller gave up the document: Factory
            // passes its own non-const one and drops each element after use.
            component->FromJson(const_cast<Json::Value&>(*member));
        } else {
            Json::Value section = *member;
            component->FromJson(section);
        }
    }
}

void GameObject::JoinArchetype(bool reportMissing) {
    if (mArchetype.empty()) return;
    if (Archetype* archetype = ObjectManager::Instance()->FindArchetype(mArchetype)) {
        archetype->mInstances.push_back(this);
    } else if (reportMissing) {
        // The name stays in mArchetype even when nothing is found, so a later save writes it back
        // unchanged.
        std::cout << "ERROR: Trying to implement object: " << mName << " , in archetype: " << mArchetype
                  << " but not found" << std::endl;
    }
}

void GameObject::LeaveArchetype() {
    if (mArchetype.empty()) return;
    if (Archetype* archetype = ObjectManager::Instance()->FindArchetype(mArchetype)) archetype->RemoveInstance(this);
}

void GameObject::ApplyIdRule() {
    ObjectManager* manager = ObjectManager::Instance();
    // Reserving comes first so that the counter has passed a saved id, say 50, before later
    // objects take theirs.
    manager->ReserveId(mId);
    if (mId == 0) mId = manager->TakeId();
}

// Copies through JSON, so components marked mRunTime are left out. The saved id is not read back,
// as two live objects must not share one. A null parent puts the copy beside the original.
GameObject* GameObject::Clone(GameObject* parent) {
    Json::Value json;
    ToJson(json);
    GameObject* target = parent ? parent : mParent;
    // Taken before the copy exists: a copy made under this object must not
    // copy itself.
    const std::vector<GameObject*> children = mChildList;

    GameObject* copy = ObjectManager::Instance()->CreateObject(json["mName"].asString(), target);
    if (!copy) return nullptr;
    copy->mTag.FromJson(json["mTag"]);
    copy->mTransform.FromJson(json["mTransform"]);
    copy->mTransform.Update();
    // Children are cloned from the live objects, not from the JSON, so those tagged DontSerialize
    // are copied too.
    for (GameObject* child : children) child->Clone(copy);
    copy->mArchetype = json["mArchetype"].asString();
    copy->JoinArchetype(false);
    copy->BuildComponents(json["mComponentMap"]);
    if (copy->mId == 0) copy->mId = ObjectManager::Instance()->TakeId();
    copy->InitializeComponents();
    return copy;
}

// Unlike ToJson, this writes no id and no archetype name, and it keeps children tagged
// DontSerialize. Children read back from it therefore get fresh ids.
void GameObject::ToArchetypeJson(Json::Value& value) {
    value["mName"] = mName;
    mTag.ToJson(value["mTag"]);
    for (std::size_t i = 0; i < mChildList.size(); ++i) {
        mChildList[i]->ToArchetypeJson(value["mChildList"][static_cast<Json::ArrayIndex>(i)]);
    }
    mTransform.ToJson(value["mTransform"]);
    SaveComponents(value["mComponentMap"]);
}

// Replaces children, tag, components and transform but keeps the object itself, with its name, id
// and place in the tree. Pointers to its old children or components are invalid afterwards.
void GameObject::RefreshFromArchetype(const Json::Value& value) {
    DestroyChildren();
    ReadChildren(value["mChildList"]);
    mTag.Clear();
    mTag.FromJson(value["mTag"]);
    // Saved before the components are rebuilt, so the instance stays where it stood, whatever they
    // or the archetype's transform set.
    const glm::vec3 position = mTransform.mPosition;
    DestroyComponents();
    LoadComponents(value["mComponentMap"]);
    mTransform.FromJson(value["mTransform"]);
    mTransform.mPosition = position;
    mTransform.Update();
}
