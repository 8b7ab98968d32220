#pragma once
/*
 * ComponentHandle<T>: a reference to a component of another object, kept
 * from frame to frame (see ObjectHandle.h for why a raw pointer is not
 * enough). When the component has been destroyed, the handle finds the
 * component of the same class on its object, or on the object that
 * replaced it, and returns null when there is none.
 *
 * It converts to T*, so holders test and use it as they did the pointer.
 * T may be only declared where the handle is a member; it must be complete
 * where the handle is assigned or read.
 */
#include "vexlorengine/ecs/ObjectHandle.h"

#include <memory>

class Component;
class TypeDescriptor;

namespace handle_detail {
// The object's component of exactly that class, or null.
Component* FindComponent(const GameObject* object, const TypeDescriptor* type);
std::weak_ptr<void> LifeOf(const Component* component);
GameObject* OwnerOf(const Component* component);
const TypeDescriptor* TypeOf(const Component* component);
}  // namespace handle_detail

template <class T>
class ComponentHandle {
public:
    ComponentHandle() = default;
    ComponentHandle(T* component) { Assign(component); }  // NOLINT: stands in for a pointer
    ComponentHandle& operator=(T* component) {
        Assign(component);
        return *this;
    }

    T* Get() const {
        if (!mType) return nullptr;
        if (!mLife.expired()) return mComponent;
        GameObject* owner = mOwner.Get();
        Component* found = owner ? handle_detail::FindComponent(owner, mType) : nullptr;
        if (!found) return nullptr;
        const_cast<ComponentHandle*>(this)->Assign(static_cast<T*>(found));
        return mComponent;
    }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

    void Assign(T* component) {
        mComponent = component;
        mLife = component ? handle_detail::LifeOf(component) : std::weak_ptr<void>();
        mType = component ? handle_detail::TypeOf(component) : nullptr;
        mOwner = component ? handle_detail::OwnerOf(component) : nullptr;
    }

private:
    T* mComponent = nullptr;  // only used while mLife holds
    std::weak_ptr<void> mLife;
    const TypeDescriptor* mType = nullptr;
    ObjectHandle mOwner;
};
