#pragma once

// How a sound is created (bits, combined with |).
struct AudioMode {
    static constexpr unsigned kDefault = 0u;
    // The sound may loop; a channel's loop count says how often.
    static constexpr unsigned kLoop = 1u << 0;
    // Placed in the world: distance roll-off, cone and panning apply.
    static constexpr unsigned kSpatial = 1u << 1;
    // Decoded whole into memory when created.
    static constexpr unsigned kSample = 1u << 2;
    // Linear roll-off from the minimum to the maximum distance (else inverse).
    static constexpr unsigned kLinearRolloff = 1u << 3;
};

