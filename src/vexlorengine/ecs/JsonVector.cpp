/*
 * Copies glm vectors and quaternions into and out of jsoncpp objects that hold one member per
 * axis. The readers look up all their axes in one call and convert what was found; the writers
 * first turn the target into an object and then set just the axis members, so other members
 * already in it stay.
 */
#include "vexlorengine/ecs/JsonVector.h"

#include "vexlorengine/core/JsonMembers.h"

namespace {

// A member that holds another type is replaced by the vector.
Json::Value& AsObject(Json::Value& value) {
    if (!value.isObject()) value = Json::Value(Json::objectValue);
    return value;
}

}  // namespace

// The axes are assigned in turn: if y throws, out.x is already overwritten while y and z keep
// their old values.
void JsonReadVec3(glm::vec3& out, const Json::Value& value) {
    static const char* const kAxes[] = {"x", "y", "z"};
    const Json::Value* axes[3];
    JsonFindMembers(value, kAxes, axes);
    out.x = JsonOrNull(axes[0]).asFloat();
    out.y = JsonOrNull(axes[1]).asFloat();
    out.z = JsonOrNull(axes[2]).asFloat();
}

// An empty object gives 0, 0, 0, 0 here, not the identity rotation, whose w is 1.
void JsonReadQuat(glm::quat& out, const Json::Value& value) {
    static const char* const kAxes[] = {"x", "y", "z", "w"};
    const Json::Value* axes[4];
    JsonFindMembers(value, kAxes, axes);
    out.x = JsonOrNull(axes[0]).asFloat();
    out.y = JsonOrNull(axes[1]).asFloat();
    out.z = JsonOrNull(axes[2]).asFloat();
    out.w = JsonOrNull(axes[3]).asFloat();
}

void JsonWriteVec3(const glm::vec3& in, Json::Value& value) {
    AsObject(value);
    value["x"] = static_cast<double>(in.x);
    value["y"] = static_cast<double>(in.y);
    value["z"] = static_cast<double>(in.z);
}

void JsonWriteQuat(const glm::quat& in, Json::Value& value) {
    AsObject(value);
    value["x"] = static_cast<double>(in.x);
    value["y"] = static_cast<double>(in.y);
    value["z"] = static_cast<double>(in.z);
    value["w"] = static_cast<double>(in.w);
}

void JsonWriteVec2(const glm::vec2& in, Json::Value& value) {
    AsObject(value);
    value["x"] = static_cast<double>(in.x);
    value["y"] = static_cast<double>(in.y);
}

void JsonWriteIVec2(const glm::ivec2& in, Json::Value& value) {
    AsObject(value);
    value["x"] = static_cast<Json::Int>(in.x);
    value["y"] = static_cast<Json::Int>(in.y);
}
