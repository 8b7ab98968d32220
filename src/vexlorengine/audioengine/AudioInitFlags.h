#pragma once
// System start-up flags.
struct AudioInitFlags {
    static constexpr unsigned kNormal = 0u;
    // World coordinates are right-handed (the engine's); without it +Z is flipped.
    static constexpr unsigned kRightHanded = 1u << 0;
};
