#pragma once
/*
 * Finds several members of one JSON object in a single walk over its
 * members. A search per key compares the key with several members' names on
 * its way down the tree; a reader that wants most of an object's members
 * does far less work walking them once. Loading a large level is mostly
 * such reads.
 */
#include <cstddef>
#include <string>
#include <json/json.h>

// found[i] is the member named keys[i], or null when the object has none.
// A null value has no members; any other non-object throws the logic error
// a lookup by key on it would throw.
void JsonFindMembers(const Json::Value& object, const char* const* keys, std::size_t count,
                     const Json::Value** found);

template <std::size_t N>
void JsonFindMembers(const Json::Value& object, const char* const (&keys)[N], const Json::Value* (&found)[N]) {
    JsonFindMembers(object, keys, N, found);
}

// One member by name, or null when absent (the object may be null too).
inline const Json::Value* JsonFindMember(const Json::Value& object, const char* key) {
    return object.find(key, key + std::char_traits<char>::length(key));
}

// The member itself, or a null value when absent.
inline const Json::Value& JsonOrNull(const Json::Value* member) {
    return member ? *member : Json::Value::nullSingleton();
}
