#pragma once
#include <cstdint>
#include <map>

// The progress of one kind of level thing, by object id: true = taken,
// beaten or given up.
struct ProgressRecord {
    std::map<uint32_t, bool> mEntries;
    int32_t mCount = 0;
};
