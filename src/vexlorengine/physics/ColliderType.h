#pragma once
#include <map>
#include <string>

enum ColliderType : int { AABB = 0, OBB = 1, SPHERE = 2 };

// Names for the shape inspector's "Type" combo.
const std::map<int, std::string>& ColliderTypeNames();
