#pragma once
/*
 * Reading the enemies' settings: a missing key keeps the built value; a key
 * of the wrong type keeps it too and says so in one line.
 */
#include <iostream>
#include <json/json.h>
#include <string>

inline void ReadEnemyFloat(const Json::Value& value, const char* key, float& out, const char* owner) {
    if (!value.isMember(key)) return;
    if (!value[key].isNumeric()) {
        std::cout << "ERROR: " << owner << ": " << key << " is not a number" << std::endl;
        return;
    }
    out = value[key].asFloat();
}

inline void ReadEnemyBool(const Json::Value& value, const char* key, bool& out, const char* owner) {
    if (!value.isMember(key)) return;
    if (!value[key].isBool()) {
        std::cout << "ERROR: " << owner << ": " << key << " is not a boolean" << std::endl;
        return;
    }
    out = value[key].asBool();
}

inline void ReadEnemyString(const Json::Value& value, const char* key, std::string& out, const char* owner) {
    if (!value.isMember(key)) return;
    if (!value[key].isString()) {
        std::cout << "ERROR: " << owner << ": " << key << " is not a string" << std::endl;
        return;
    }
    out = value[key].asString();
}
