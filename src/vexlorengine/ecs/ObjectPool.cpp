/*
 * Creates its instances up front and then only switches them between free and in use. The
 * constructor fills mSlots, Take claims the first free living entry, and Free hides and
 * deactivates it again. Each object points back to the pool through mPool, and Forget must drop an
 * object that is destroyed, since the other methods dereference the slots' pointers.
 */
#include "vexlorengine/ecs/ObjectPool.h"

#include "vexlorengine/ecs/Archetype.h"
#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"

#include <iostream>

ObjectPool::ObjectPool(int count, const std::string& archetypeName) {
    Archetype* archetype = ObjectManager::Instance()->FindArchetype(archetypeName);
    if (!archetype) {
        // An empty pool: every Take returns null, which callers handle.
        std::cout << "ERROR: in file ObjectPool in function ObjectPool: archetype " << archetypeName
                  << " not found" << std::endl;
        return;
    }
    for (int i = 0; i < count; ++i) {
        GameObject* object = archetype->Instantiate(glm::vec3(0.0f));
        // A failed instance gets no slot, so the pool can hold fewer than count objects.
        if (!object) continue;
        object->mPool = this;
        mSlots.push_back({object, false});
        object->SetVisibleRecursive(false);
        object->Deactivate();
    }
}

ObjectPool::~ObjectPool() {
    for (PoolSlot& slot : mSlots) {
        // The objects can outlive the pool, so their back pointers are cleared first. One in use
        // lives on; an idle one is marked dead.
        slot.object->mPool = nullptr;
        if (!slot.inUse) slot.object->mAlive = false;
    }
    mSlots.clear();
}

GameObject* ObjectPool::Take(const glm::vec3& position) {
    for (PoolSlot& slot : mSlots) {
        // An object marked dead is deleted at the end of the frame.
        if (slot.inUse || !slot.object->mAlive) continue;
        slot.inUse = true;
        GameObject* object = slot.object;
        object->Activate();
        object->Awake();
        object->mTransform.SetWorldPosition(position);
        object->SetVisibleRecursive(true);
        return object;
    }
    // The pool does not grow: once every slot is taken or dead, the caller gets null.
    return nullptr;
}

void ObjectPool::Free(GameObject* object) {
    for (PoolSlot& slot : mSlots) {
        if (slot.object != object) continue;
        slot.inUse = false;
        object->SetVisibleRecursive(false);
        object->Deactivate();
        return;
    }
    std::cout << "Couldn't find the object to free " << std::endl;
}

void ObjectPool::Forget(GameObject* object) {
    for (auto slot = mSlots.begin(); slot != mSlots.end(); ++slot) {
        if (slot->object == object) {
            // Erasing invalidates the iterator, so the loop must end here. The pool stays one slot
            // smaller.
            mSlots.erase(slot);
            return;
        }
    }
}
