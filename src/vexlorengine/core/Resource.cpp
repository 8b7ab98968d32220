/*
 * Looks up a kind's name by its enum value, so the table must keep the enum's order; out of range
 * gives an empty text.
 */
#include "vexlorengine/core/Resource.h"

const char* ResourceKindName(ResourceKind kind) {
    static const char* const kNames[kResourceKindCount] = {"Textures", "Models", "Archetypes", "Banks",
                                                           "Sounds"};
    const int index = static_cast<int>(kind);
    return (index >= 0 && index < kResourceKindCount) ? kNames[index] : "";
}
