#pragma once
/*
 * Reading the boss arena's settings: a missing key keeps the built value;
 * a key of the wrong type keeps it too and says so in one line.
 */
#include "game/actors/EnemyJson.h"
#include "vexlorengine/ecs/JsonVector.h"

#include <initializer_list>

namespace BossJson {

inline bool HasNumbers(const Json::Value& value, std::initializer_list<const char*> keys) {
    if (!value.isObject()) return false;
    for (const char* key : keys) {
        if (value.isMember(key) && !value[key].isNumeric()) return false;
    }
    return true;
}

inline void ReadVec3(const Json::Value& value, const char* key, glm::vec3& out, const char* owner) {
    if (!value.isMember(key)) return;
    if (!HasNumbers(value[key], {"x", "y", "z"})) {
        std::cout << "ERROR: " << owner << ": " << key << " is not a vector" << std::endl;
        return;
    }
    JsonReadVec3(out, value[key]);
}

inline void ReadQuat(const Json::Value& value, const char* key, glm::quat& out, const char* owner) {
    if (!value.isMember(key)) return;
    if (!HasNumbers(value[key], {"x", "y", "z", "w"})) {
        std::cout << "ERROR: " << owner << ": " << key << " is not a quaternion" << std::endl;
        return;
    }
    glm::quat read;
    JsonReadQuat(read, value[key]);
    // A zero quaternion means no rotation, as in the transform's own form.
    out = glm::length(read) > 0.0f ? read : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

inline void ReadInt(const Json::Value& value, const char* key, int& out, const char* owner) {
    if (!value.isMember(key)) return;
    if (!value[key].isInt()) {
        std::cout << "ERROR: " << owner << ": " << key << " is not an integer" << std::endl;
        return;
    }
    out = value[key].asInt();
}

}  // namespace BossJson
