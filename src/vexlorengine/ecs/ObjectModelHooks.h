#pragma once
/*
 * ObjectModelHooks: the few calls the object model makes into the renderer
 * and the collision system, which it does not include. Each subsystem sets
 * its hook at start-up (or when its classes are registered); an unset hook
 * does nothing, which the object model's own tests rely on.
 */
#include <functional>

class Component;

struct ObjectModelHooks {
    static ObjectModelHooks& Get();

    // Sets mVisible of an IRenderable component.
    std::function<void(Component* renderable, bool visible)> setRenderableVisible;
    // Collider::ClearContacts on a Collider component.
    std::function<void(Component* collider)> clearContacts;
    // GraphicsManager::GetMainCamera: the main Camera component, or null.
    std::function<Component*()> mainCamera;
    // A component the editor has just added to an object (after its
    // Initialize): a new renderable takes the level's usual cameras.
    std::function<void(Component* added)> componentAdded;
};
