#pragma once
// Shows or hides the renderable of a menu object found by name.
#include <string>

class GameObject;

namespace MenuVisibility {
void SetVisible(const std::string& name, bool visible);
void SetVisible(GameObject* object, bool visible);
}  // namespace MenuVisibility
