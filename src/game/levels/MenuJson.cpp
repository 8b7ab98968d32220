/*
 * Copies typed settings out of a JSON object into variables that already hold a value, so a failed
 * read leaves that value as it was. Each reader turns away a non-object, tests the type of the
 * entry and lets Usable decide whether to assign.
 */
#include "game/levels/MenuJson.h"

#include <iostream>

namespace {
// The type test is made by the caller before the key is known to exist, so a missing key arrives
// with typeOk false; checking membership first keeps it from being reported as an error.
bool Usable(const Json::Value& value, const char* key, bool typeOk, const char* typeName) {
    if (!value.isObject() || !value.isMember(key)) return false;
    if (typeOk) return true;
    std::cout << "ERROR: menu setting " << key << " is not " << typeName << std::endl;
    return false;
}
}  // namespace

namespace MenuJson {
void ReadString(const Json::Value& value, const char* key, std::string& out) {
    if (!value.isObject()) return;
    if (Usable(value, key, value[key].isString(), "a string")) out = value[key].asString();
}

void ReadBool(const Json::Value& value, const char* key, bool& out) {
    if (!value.isObject()) return;
    if (Usable(value, key, value[key].isBool(), "a boolean")) out = value[key].asBool();
}

void ReadInt(const Json::Value& value, const char* key, int& out) {
    if (!value.isObject()) return;
    if (Usable(value, key, value[key].isInt(), "an integer")) out = value[key].asInt();
}

void ReadVec3(const Json::Value& value, const char* key, glm::vec3& out) {
    if (!value.isObject()) return;
    const Json::Value& v = value[key];
    const bool ok = v.isObject() && v["x"].isNumeric() && v["y"].isNumeric() && v["z"].isNumeric();
    if (Usable(value, key, ok, "a vector")) out = glm::vec3(v["x"].asFloat(), v["y"].asFloat(), v["z"].asFloat());
}
}  // namespace MenuJson
