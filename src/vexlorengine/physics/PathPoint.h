#pragma once
#include <glm/vec3.hpp>
#include <string>

// Stored as "mType".
enum class PathPointType : int { Timed = 0, Control = 1, Erased = 2 };

// One point of a path, kept by value in the path's point list. Its position
// is in the space of the owner's parent.
struct PathPoint {
    std::string mName;
    float mTime = 0.0f;
    glm::vec3 mPoint{0.0f};
    PathPointType mType = PathPointType::Timed;
};
