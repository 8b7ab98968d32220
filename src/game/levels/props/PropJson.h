#pragma once
/*
 * Reading the props' settings, as the enemies' settings are read: a missing
 * key keeps the built value; a key of the wrong type keeps it too and says
 * so in one line.
 */
#include "game/actors/EnemyJson.h"
#include "vexlorengine/ecs/JsonVector.h"

#include <glm/glm.hpp>

inline void ReadPropInt(const Json::Value& value, const char* key, int& out, const char* owner) {
    if (!value.isMember(key)) return;
    if (!value[key].isInt()) {
        std::cout << "ERROR: " << owner << ": " << key << " is not an integer" << std::endl;
        return;
    }
    out = value[key].asInt();
}

inline void ReadPropVec3(const Json::Value& value, const char* key, glm::vec3& out, const char* owner) {
    if (!value.isMember(key)) return;
    const Json::Value& vector = value[key];
    const bool numbers = vector.isObject() && (!vector.isMember("x") || vector["x"].isNumeric()) &&
                         (!vector.isMember("y") || vector["y"].isNumeric()) &&
                         (!vector.isMember("z") || vector["z"].isNumeric());
    if (!numbers) {
        std::cout << "ERROR: " << owner << ": " << key << " is not a vector {x, y, z}" << std::endl;
        return;
    }
    JsonReadVec3(out, vector);
}
