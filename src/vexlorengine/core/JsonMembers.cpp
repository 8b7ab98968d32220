/*
 * Fills found in one pass over the object's members, matching each name against the keys still
 * without a member and ending early once every key is matched. The pointers point into object, so
 * they hold only while it lives and is not changed.
 */
#include "vexlorengine/core/JsonMembers.h"

#include <cstring>

void JsonFindMembers(const Json::Value& object, const char* const* keys, std::size_t count,
                     const Json::Value** found) {
    for (std::size_t i = 0; i < count; ++i) found[i] = nullptr;
    if (object.isNull()) return;
    if (!object.isObject()) Json::throwLogicError("in Json::Value::find(begin, end): requires objectValue or nullValue");
    // Key lengths sit in a fixed array on the stack, so a call with 17 keys throws.
    constexpr std::size_t kMostKeys = 16;
    std::size_t lengths[kMostKeys];
    if (count > kMostKeys) Json::throwLogicError("JsonFindMembers: too many keys");
    for (std::size_t i = 0; i < count; ++i) lengths[i] = std::strlen(keys[i]);
    std::size_t left = count;
    const auto last = object.end();
    for (auto member = object.begin(); member != last && left > 0; ++member) {
        const char* end = nullptr;
        const char* name = member.memberName(&end);
        const std::size_t length = static_cast<std::size_t>(end - name);
        for (std::size_t i = 0; i < count; ++i) {
            // Keys must be distinct: a member fills one slot and the break leaves a repeated key
            // null.
            if (found[i] || lengths[i] != length || keys[i][0] != name[0]) continue;
            if (std::memcmp(keys[i], name, length) != 0) continue;
            found[i] = &*member;
            --left;
            break;
        }
    }
}
