#pragma once
/*
 * Small lookups that every vehicle component makes when it wakes: objects by
 * name and the component of an object's named descendant. A missing object
 * gives null, so the caller only skips the effect.
 */
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"

#include <string>

// The object named name, searched from the root.
inline GameObject* FindObject(const std::string& name) { return ObjectManager::Instance()->FindByName(name); }

// Component T of the descendant of owner named name, or null.
template <class T>
T* FindChildComponent(const GameObject* owner, const std::string& name) {
    if (!owner) return nullptr;
    GameObject* child = owner->FindChildByName(name);
    return child ? child->GetComponent<T>() : nullptr;
}

// Component T of the object named name, searched from the root, or null.
template <class T>
T* FindObjectComponent(const std::string& name) {
    GameObject* object = FindObject(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// The frame's time step in seconds.
float FrameDt();
