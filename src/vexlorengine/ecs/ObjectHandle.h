#pragma once
/*
 * ObjectHandle: a reference to another object that a component keeps from
 * frame to frame. The editor can delete that object, or rebuild it from its
 * archetype ("Update archetype to this" destroys and recreates every child
 * and component of each instance), while the holder still points at it; a
 * raw pointer would then be dangling.
 *
 * Get() checks the object before handing it out. When it is gone, the
 * handle looks for its replacement by the names on the way down from the
 * nearest ancestor that is still there (an archetype refresh recreates the
 * children under the same names), and returns null when there is none.
 * The handle converts to GameObject*, so holders test and use it as before.
 */
#include <memory>
#include <string>
#include <vector>

class GameObject;

class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(GameObject* object) { Assign(object); }  // NOLINT: stands in for a pointer
    ObjectHandle& operator=(GameObject* object) {
        Assign(object);
        return *this;
    }

    GameObject* Get() const;
    operator GameObject*() const { return Get(); }
    GameObject* operator->() const { return Get(); }

    void Assign(GameObject* object);

private:
    struct Link {
        GameObject* mObject = nullptr;  // only used while mLife holds
        std::weak_ptr<void> mLife;
        std::string mName;
    };
    GameObject* Resolve() const;

    // The object first, then each of its ancestors up to the root.
    mutable std::vector<Link> mChain;
};
