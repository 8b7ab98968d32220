/*
 * Keeps a reference usable after its object is destroyed and rebuilt. Assign records the object
 * and its ancestors, each with a life token and a name. Get hands out the object while its token
 * holds; otherwise Resolve climbs to the nearest living ancestor, walks back down by name and
 * records the chain afresh.
 */
#include "vexlorengine/ecs/ObjectHandle.h"

#include "vexlorengine/ecs/ComponentHandle.h"
#include "vexlorengine/ecs/GameObject.h"

namespace {

// A child being destroyed is still in its parent's list while its own
// destructor runs; it is no replacement.
GameObject* LivingChild(const GameObject* parent, const std::string& name) {
    // When living children share a name, the first in list order wins.
    for (GameObject* child : parent->mChildList) {
        if (child->mName == name && !child->IsBeingDestroyed()) return child;
    }
    return nullptr;
}

}  // namespace

void ObjectHandle::Assign(GameObject* object) {
    mChain.clear();
    // Names are copied here, so a later rename is not seen by the search in Resolve.
    for (GameObject* link = object; link; link = link->mParent) {
        mChain.push_back(Link{link, link->LifeToken(), link->mName});
    }
}

GameObject* ObjectHandle::Get() const {
    if (mChain.empty()) return nullptr;
    if (!mChain.front().mLife.expired()) return mChain.front().mObject;
    return Resolve();
}

GameObject* ObjectHandle::Resolve() const {
    // Starts at 1 because Get has already found link 0 expired.
    std::size_t alive = 1;
    while (alive < mChain.size() && mChain[alive].mLife.expired()) ++alive;
    if (alive == mChain.size()) {
        // The whole tree went (a level unload): nothing can replace it.
        mChain.clear();
        return nullptr;
    }
    GameObject* found = mChain[alive].mObject;
    // With the chain Wheel, Car, Root and only Wheel gone, alive is 1 and the loop runs once,
    // looking for "Wheel" under Car.
    for (std::size_t i = alive; i-- > 0 && found;) found = LivingChild(found, mChain[i].mName);
    // The old chain stays, so a later Get searches again and can find a child created in the
    // meantime.
    if (!found) return nullptr;
    const_cast<ObjectHandle*>(this)->Assign(found);
    return found;
}

namespace handle_detail {

Component* FindComponent(const GameObject* object, const TypeDescriptor* type) {
    auto found = object->mComponentMap.find(type);
    return found == object->mComponentMap.end() ? nullptr : found->second.get();
}

std::weak_ptr<void> LifeOf(const Component* component) { return component->LifeToken(); }

GameObject* OwnerOf(const Component* component) { return component->mOwner; }

const TypeDescriptor* TypeOf(const Component* component) { return component->GetStaticType(); }

}  // namespace handle_detail
