/*
 * Holds fixed tables of tile heights and hands them out by const reference, bringing a bad index
 * back into range.
 */
#include "game/actors/boss/FloorPatterns.h"

#include <algorithm>

namespace {

// The empty first row is value-initialised, so its heights are all 0; that makes it the flat
// floor.
const FloorHeights kIdle[FloorPatterns::kIdleCount] = {
    {},
    {8, 8, 8, 8, 8, 8, 0, 0, 0, 8, 8, 0, 8, 0, 8, 8, 0, 0, 0, 8, 8, 8, 8, 8, 8},
    {16, 8, 0, 8, 16, 8, 8, 8, 8, 8, 0, 8, 16, 8, 0, 8, 8, 8, 8, 8, 16, 8, 0, 8, 16},
    {24, 16, 8, 16, 24, 16, 0, 0, 0, 16, 8, 0, 8, 0, 8, 16, 0, 0, 0, 16, 24, 16, 8, 16, 24},
};

const FloorHeights kDamaged[FloorPatterns::kDamagedCount] = {
    {8, 16, 16, 24, 24, 0, 0, 0, 24, 24, 40, 0, 0, 0, 0, 32, 0, 0, 24, 24, 32, 0, 32, 24, 24},
    {8, 16, 16, 24, 24, 0, 0, 0, 24, 24, 40, 0, 0, 0, 24, 32, 0, 0, 24, 24, 32, 32, 32, 24, 24},
    {8, 16, 16, 24, 24, 0, 0, 0, 24, 24, 40, 32, 0, 24, 24, 32, 32, 32, 24, 24, 0, 32, 32, 24, 24},
};

}  // namespace

namespace FloorPatterns {

const FloorHeights& Flat() { return kIdle[0]; }

const FloorHeights& Idle(int pattern) {
    if (pattern < 0 || pattern >= kIdleCount) return Flat();
    return kIdle[pattern];
}

// Patterns count from 1 but rows from 0: 3 reads row 2, while 0 is clamped to 1 and reads row 0.
const FloorHeights& Damaged(int pattern) { return kDamaged[std::clamp(pattern, 1, kDamagedCount) - 1]; }

}  // namespace FloorPatterns
