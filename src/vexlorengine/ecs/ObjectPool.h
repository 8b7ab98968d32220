#pragma once
/*
 * ObjectPool: a fixed number of pre-made instances of one archetype. A free
 * instance is hidden and its top object inactive; Take hands out the first
 * free one (activated, woken, placed, shown), Free gives it back.
 *
 * The pool forgets an instance that is destroyed by other means (editor
 * delete, marked dead, level unload), so it never hands out a dangling
 * object.
 */
#include <glm/glm.hpp>
#include <string>
#include <vector>

class GameObject;

struct PoolSlot {
    GameObject* object = nullptr;
    bool inUse = false;
};

class ObjectPool {
public:
    ObjectPool(int count, const std::string& archetypeName);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    GameObject* Take(const glm::vec3& position);
    void Free(GameObject* object);

    // Called when a pooled object is destroyed.
    void Forget(GameObject* object);

    std::vector<PoolSlot> mSlots;
};
