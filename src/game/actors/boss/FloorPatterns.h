#pragma once
/*
 * The arena floor's height patterns: one height per tile, in the floor
 * controller's child order. Idle patterns 0..3 are used while the boss
 * circles; damaged patterns 1..3 (one per remaining life) build the climb
 * to the weak point.
 */
#include "game/actors/events/GameEvents.h"

#include <array>

using FloorHeights = std::array<float, UpdateFloorEvent::kTiles>;

namespace FloorPatterns {

constexpr int kIdleCount = 4;
constexpr int kDamagedCount = 3;

// Pattern 0 is the flat floor. An index out of range gives the flat floor.
const FloorHeights& Idle(int pattern);
// Patterns 1..3; an index out of range is kept within them.
const FloorHeights& Damaged(int pattern);
const FloorHeights& Flat();

}  // namespace FloorPatterns
