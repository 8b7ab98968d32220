/*
 * Visibility changes all end in the GameObject overload, which quietly skips a null object or one
 * without a renderable.
 */
#include "game/levels/MenuVisibility.h"

#include "vexlorengine/ecs/GameObject.h"
#include "vexlorengine/ecs/Manager.h"
#include "vexlorengine/graphics/IRenderable.h"

namespace MenuVisibility {
void SetVisible(const std::string& name, bool visible) {
    SetVisible(ObjectManager::Instance()->FindByName(name), visible);
}

void SetVisible(GameObject* object, bool visible) {
    IRenderable* renderable = object ? object->GetDerivedComponent<IRenderable>() : nullptr;
    if (renderable) renderable->mVisible = visible;
}

void ShowSwitchState(const std::string& prefix, bool on) {
    // With prefix "VsyncState" and on true, "VsyncStateOn" is shown and "VsyncStateOff" hidden.
    SetVisible(prefix + "On", on);
    SetVisible(prefix + "Off", !on);
}
}  // namespace MenuVisibility
