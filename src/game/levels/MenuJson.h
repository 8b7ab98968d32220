#pragma once
/*
 * Reading the menu's settings: a missing key keeps the built value; a key
 * of the wrong type keeps it too and says so in one line.
 */
#include <glm/vec3.hpp>
#include <json/json.h>
#include <string>

namespace MenuJson {
void ReadString(const Json::Value& value, const char* key, std::string& out);
void ReadBool(const Json::Value& value, const char* key, bool& out);
void ReadInt(const Json::Value& value, const char* key, int& out);
void ReadVec3(const Json::Value& value, const char* key, glm::vec3& out);
}  // namespace MenuJson
