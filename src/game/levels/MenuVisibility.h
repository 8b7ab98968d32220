#pragma once
// Shows or hides the renderable of a menu object found by name.
#include <string>

class GameObject;

namespace MenuVisibility {
void SetVisible(const std::string& name, bool visible);
void SetVisible(GameObject* object, bool visible);
// A switch's state in words: shows the object prefix + "On" or prefix + "Off"
// and hides the other one.
void ShowSwitchState(const std::string& prefix, bool on);
}  // namespace MenuVisibility
