#pragma once
#include <cstdint>

// One entry of the group pair table: whether the collision pass tests the
// two groups against each other and whether rays of one may hit the other.
struct ColPair {
    uint64_t mGroup1 = 0;
    uint64_t mGroup2 = 0;   // never smaller than mGroup1
    bool mState = false;
};
