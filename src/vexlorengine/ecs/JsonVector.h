#pragma once
/*
 * The small JSON forms every file of the engine uses for vectors:
 * {"x", "y", "z"} for vec3, {"x", "y", "z", "w"} for quaternions, {"x", "y"}
 * for 2-vectors (reals) and integer 2-vectors. The caller passes the member
 * that holds the vector. A missing member reads as 0; a member that cannot
 * become a number makes jsoncpp throw, which the file readers catch.
 */
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <json/json.h>

void JsonReadVec3(glm::vec3& out, const Json::Value& value);
void JsonReadQuat(glm::quat& out, const Json::Value& value);
void JsonWriteVec3(const glm::vec3& in, Json::Value& value);
void JsonWriteQuat(const glm::quat& in, Json::Value& value);
void JsonWriteVec2(const glm::vec2& in, Json::Value& value);
void JsonWriteIVec2(const glm::ivec2& in, Json::Value& value);
