#pragma once
#include <map>
#include <string>

enum RigidBodyState : int { Solid = 0, Dynamic = 1, Kinematic = 2 };

// Moving bodies sit in their group's dynamic list, Solid ones (and objects
// without a body) in its static list.
inline bool IsMovingState(int state) { return state == Dynamic || state == Kinematic; }

// Names for the body inspector's "State" combo.
const std::map<int, std::string>& RigidBodyStateNames();
