#pragma once
/*
 * The camera cut settings that a moving block and an arena gate share: the
 * camera's place and Euler angles (radians) during the cut, whether the
 * cut plays and how long it lasts. One place for their inspector widgets
 * and their JSON keys (two end in a blank, as the level files have them).
 */
#include <glm/glm.hpp>
#include <json/json.h>

namespace PropCameraCut {

struct Fields {
    glm::vec3& position;
    glm::vec3& rotation;
    bool& effect;
    float& time;
};

// "Camera Effect", "Camera Time", "Reset Camera Data" (the editor camera's
// place), "Camera Pos", "Camera Rotation".
void Edit(const Fields& fields);
void ToJson(const Fields& fields, Json::Value& value);
void FromJson(const Fields& fields, const Json::Value& value, const char* owner);

}  // namespace PropCameraCut
