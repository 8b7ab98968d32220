#pragma once
/*
 * The minigame's settings read as the enemies' are (game/actors/EnemyJson.h):
 * a missing key keeps the built value; a key of the wrong type keeps it too
 * and says so in one line. These add the integer and vector forms.
 */
#include "game/actors/EnemyJson.h"

#include <glm/vec3.hpp>

inline void ReadSettingInt(const Json::Value& value, const char* key, int& out, const char* owner) {
    if (!value.isObject() || !value.isMember(key)) return;
    if (!value[key].isInt()) {
        std::cout << "ERROR: " << owner << ": " << key << " is not an integer" << std::endl;
        return;
    }
    out = value[key].asInt();
}

inline void ReadSettingVec3(const Json::Value& value, const char* key, glm::vec3& out, const char* owner) {
    if (!value.isObject() || !value.isMember(key)) return;
    const Json::Value& v = value[key];
    if (!v.isObject() || !v["x"].isNumeric() || !v["y"].isNumeric() || !v["z"].isNumeric()) {
        std::cout << "ERROR: " << owner << ": " << key << " is not a vector" << std::endl;
        return;
    }
    out = glm::vec3(v["x"].asFloat(), v["y"].asFloat(), v["z"].asFloat());
}
